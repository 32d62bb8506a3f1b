#pragma once
// The list of return sets' actions that other parts of the program bring: the list calls
// each through its hook; a hook that is not set says "Ta funkcja nie jest jeszcze dostępna."
// in an information box. The unit that brings the function sets its hook at start-up.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace kalvar {

struct AkcjeListy {
    // "Przelew": the payment order of the set.
    std::function<void(int zestId)> Przelew;
    // "Wysyłka": the e-filing window of the set.
    std::function<void(int zestId)> Wysylka;
    // "Podatnicy": the taxpayer register positioned on the identifier (trimmed, maybe empty).
    std::function<void(const std::string& nipPes)> Podatnicy;
    // "&Utwórz korektę zeznania": asks, copies the set as a correction, hands the new set's
    // id to `pokaz` (the list moves to it) and tells the user the outcome.
    std::function<void(int zestId, const std::function<void(int nowyZestId)>& pokaz)> TworzKorekte;
};

AkcjeListy& akcjeListy();

inline constexpr std::string_view kFunkcjaNiedostepna = "Ta funkcja nie jest jeszcze dostępna.";

// The information box of an action whose hook is not set.
void PokazNiedostepne();

// Runs the hook when it is set, else shows the information box; false when it was not set.
template <class Hook, class... Args>
bool WywolajAkcje(const Hook& hook, Args&&... args) {
    if (!hook) {
        PokazNiedostepne();
        return false;
    }
    hook(std::forward<Args>(args)...);
    return true;
}

}  // namespace kalvar
