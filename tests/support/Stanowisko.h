#pragma once
// One workstation of an office that shares a database: a connection of its own with data
// modules of its own (Tdm, Trw, TZest, Tpom, Ted), as a second copy of the program has. The
// program reaches its modules through dm(), rw(), zest(), pom() and ed(): what a workstation
// does runs through Robi, which makes its modules the current ones for the while and then
// gives back the ones that were. Models loaded on one workstation are saved on it: each keeps
// its form's stamp in that workstation's Tdm. Creating one leaves the current modules current
// (when there are any).
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"

namespace kalvar::test {

class Stanowisko {
public:
    explicit Stanowisko(const std::string& baza) {
        // Modules created are the program's current ones: those that were come back.
        std::optional<Przywroc> byly;
        try {
            byly.emplace();
        } catch (const std::logic_error&) {
        }
        dm_ = std::make_unique<Tdm>();
        dm_->Polacz(baza);
        rw_ = std::make_unique<Trw>(*dm_);
        zest_ = std::make_unique<TZest>(*dm_);
        pom_ = std::make_unique<Tpom>(*dm_);
        ed_ = std::make_unique<Ted>(*dm_);
    }
    ~Stanowisko() {
        ed_.reset();
        pom_.reset();
        zest_.reset();
        rw_.reset();
        dm_.reset();
    }
    Stanowisko(const Stanowisko&) = delete;
    Stanowisko& operator=(const Stanowisko&) = delete;

    // Makes this workstation's modules the program's current ones.
    void Biezace() {
        dm_->UstawJakoBiezacy();
        rw_->UstawJakoBiezacy();
        zest_->UstawJakoBiezacy();
        pom_->UstawJakoBiezacy();
        ed_->UstawJakoBiezacy();
    }
    // Runs `akcja` as this workstation, and answers what it answers; the modules current before
    // are current again afterwards, however it ends.
    template <class Akcja>
    decltype(auto) Robi(Akcja&& akcja) {
        const Przywroc przywroc;
        Biezace();
        return std::forward<Akcja>(akcja)();
    }
    Tdm& dm() { return *dm_; }

private:
    struct Przywroc {
        Tdm& dm = ::dm();
        Trw& rw = ::rw();
        TZest& zest = ::zest();
        Tpom& pom = ::pom();
        Ted& ed = ::ed();
        ~Przywroc() {
            dm.UstawJakoBiezacy();
            rw.UstawJakoBiezacy();
            zest.UstawJakoBiezacy();
            pom.UstawJakoBiezacy();
            ed.UstawJakoBiezacy();
        }
    };
    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<Trw> rw_;
    std::unique_ptr<TZest> zest_;
    std::unique_ptr<Tpom> pom_;
    std::unique_ptr<Ted> ed_;
};

}  // namespace kalvar::test
