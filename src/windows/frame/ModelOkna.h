#pragma once
// What a form window asks of the model it shows, whatever the model's base: a main return
// (TPitGL) or an attachment (TZalacznik). The window owns one ModelFormy<M> of its version's
// model class M and reaches the model itself through `model`; the frame reaches it through
// ModelOkna.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/Kwota.h"
#include "model/PitGL.h"
#include "model/Zalacznik.h"
#include "shell/kit/BoxProcedures.h"

namespace kalvar {

class FormKit;

class ModelOkna {
public:
    virtual ~ModelOkna() = default;

    virtual void Wczytaj(int id) = 0;
    // The version's save (one transaction; a database error reaches the caller).
    virtual void Zapisz() = 0;
    // Empties the error and warning tables and appends the findings.
    virtual void Weryfikuj() = 0;

    // The form's own id (a main return's is its set's id) and the set whose notes go with it.
    virtual int Id() const = 0;
    virtual int ZestId() const = 0;
    virtual std::string Tytul() const = 0;
    virtual std::string Rok() const = 0;

    virtual bool PoleZmienione(int n, const recKwota& k) const = 0;
    virtual void SetPole(int n, recKwota k) = 0;
    // The part of box n the user types where the model adds the rest (main returns).
    virtual recKwota GetPole2(int n) const = 0;
    virtual void SetPole2(int n, recKwota k) = 0;
    virtual std::string GetKwotaEkran(int n) const = 0;
    // The kind of the breakdown list of box n.
    virtual std::uint8_t RodzajListy(int n) const = 0;
    // Box n is in use now (a spouse's box only while the spouse files with the taxpayer), is the
    // spouse's, is saved and loaded.
    virtual bool PoleAktywne(int n) const = 0;
    virtual bool PoleMalzonka(int n) const = 0;
    virtual bool PoleZapisywane(int n) const = 0;
    // Box n is typed and holds no negative amount (an attachment's positions keep their own
    // rules: none is refused here).
    virtual bool PoleNieujemne(int n) const = 0;
    // The set has a PIT/ZG, a PIT/DS, a PIT/D, whose amounts the model carries into boxes.
    virtual bool JestPitZG() const = 0;
    virtual bool JestPitDS() const = 0;
    virtual bool JestPitD() const = 0;
    // The person of box n (the spouse for a spouse's box, else the taxpayer) has a PIT/ZG, a
    // PIT/DS.
    virtual bool OsobaMaPitZG(int /*n*/) const { return false; }
    virtual bool OsobaMaPitDS(int /*n*/) const { return false; }
    // Box n of the model in its control ("F" + n) of the window's kit.
    virtual void PokazWartosc(const FormKit& kit, int n) const = 0;

    // The model itself, by its base.
    virtual TPitGL* Zeznanie() { return nullptr; }
    virtual TZalacznik* Zalacznik() { return nullptr; }
};

template <class M>
class ModelFormy final : public ModelOkna {
    static constexpr bool zeznanie = std::is_base_of_v<TPitGL, M>;
    static_assert(zeznanie || std::is_base_of_v<TZalacznik, M>, "a form window shows a main return or an attachment");

public:
    M model;

    void Wczytaj(int id) override { model.Wczytaj(id); }
    void Zapisz() override { model.Zapisz(); }
    void Weryfikuj() override { model.Weryfikuj(); }

    int Id() const override { return model.GetId(); }
    int ZestId() const override {
        if constexpr (zeznanie)
            return model.GetId();
        else
            return model.GetZestId();
    }
    std::string Tytul() const override { return model.GetTytul(); }
    std::string Rok() const override { return model.GetRok(); }

    bool PoleZmienione(int n, const recKwota& k) const override {
        if constexpr (zeznanie) {
            return model.PoleZmienione(n, k);
        } else {
            const recKwota s = model.GetPole(n);
            return s.Kwota != k.Kwota || s.Pusta != k.Pusta;
        }
    }
    void SetPole(int n, recKwota k) override { model.SetPole(n, k); }
    recKwota GetPole2(int n) const override {
        recKwota k;
        if constexpr (zeznanie)
            model.GetPole2(n, k);
        else
            k = model.GetPole(n);
        return k;
    }
    void SetPole2(int n, recKwota k) override {
        if constexpr (zeznanie)
            model.SetPole2(n, k);
        else
            model.SetPole(n, k);
    }
    std::string GetKwotaEkran(int n) const override { return model.GetKwotaEkran(n); }
    // An attachment's boxes have no list kinds of their own: their lists are of kind 0.
    std::uint8_t RodzajListy(int n) const override {
        if constexpr (zeznanie)
            return model.GetRodzajListy(n);
        else
            return 0;
    }
    bool PoleAktywne(int n) const override {
        if constexpr (zeznanie)
            return model.PoleAktywne(n);
        else
            return true;
    }
    bool PoleMalzonka(int n) const override {
        if constexpr (zeznanie)
            return model.PoleMalzonka(n);
        else
            return false;
    }
    bool PoleZapisywane(int n) const override {
        if constexpr (zeznanie) {
            const recKwotaInfo& i = model.KwotaInfo(n);
            return i.Zapis && i.Odczyt;
        } else {
            return true;
        }
    }
    bool PoleNieujemne(int n) const override {
        if constexpr (zeznanie)
            return model.PoleNieujemne(n);
        else
            return false;
    }
    bool JestPitZG() const override {
        if constexpr (zeznanie)
            return model.JestPitZG();
        else
            return false;
    }
    bool JestPitDS() const override {
        if constexpr (zeznanie)
            return model.JestPitDS();
        else
            return false;
    }
    bool JestPitD() const override {
        if constexpr (zeznanie)
            return model.JestPitD();
        else
            return false;
    }
    bool OsobaMaPitZG(int n) const override {
        if constexpr (zeznanie)
            return model.PoleMalzonka(n) ? model.JestPitZGMal() : model.JestPitZGPod();
        else
            return false;
    }
    bool OsobaMaPitDS(int n) const override {
        if constexpr (zeznanie)
            return model.PoleMalzonka(n) ? model.JestPitDSMal() : model.JestPitDSPod();
        else
            return false;
    }
    void PokazWartosc(const FormKit& kit, int n) const override {
        if constexpr (zeznanie)
            ::PokazWartosc(kit, n, model);
        else
            ::PokazWartoscZal(kit, n, model);
    }

    TPitGL* Zeznanie() override {
        if constexpr (zeznanie)
            return &model;
        else
            return nullptr;
    }
    TZalacznik* Zalacznik() override {
        if constexpr (zeznanie)
            return nullptr;
        else
            return &model;
    }
};

}  // namespace kalvar
