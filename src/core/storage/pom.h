#pragma once
// Attachment sums: the per-attachment detail rows of PITO_ODLICZ, PITB_PRZYCH and PITDS_PRZYCH
// and the sums over the sister attachments of a set (one attachment left out, numbers up to
// a highest one), plus one look-up into the first PIT/O of a set. A sum over no rows is 0.
// Every amount read is checked against the entry range (KwotaWiersza): one beyond it counts
// as 0 and is listed in the record's Pominiete with its attachment number; a sum that leaves
// the range is held just beyond it (DodajDoSumy), never wrapped.
#include <optional>
#include <string>
#include <vector>

#include "core/Kwota.h"
#include "core/storage/dm.h"

struct recPitOOdlicz {
    Currency Obdar_Pod, Obdar_Mal, Dziecko_Pod, Dziecko_Mal;
    std::vector<recPominieta> Pominiete{};
};
struct recPitBPrzych {
    Currency Przych, Koszty;
    std::vector<recPominieta> Pominiete{};
};
struct recPitDSPrzych {
    Currency Przych_Indyw, Koszty_Indyw, Przych_Spol, Koszty_Spol;
    std::vector<recPominieta> Pominiete{};
};
struct recSumyPitDS {
    Currency DI_Przych, DI_Koszty, DW_Przych, DW_Koszty;
    std::vector<recPominieta> Pominiete{};
};
struct recSumyPitO {
    Currency Dziecko_Pod, Dziecko_Mal;
    std::vector<recPominieta> Pominiete{};
};
struct recSumaCalDzieci {
    Currency Pod_Dziec_Suma, Mal_Dziec_Suma;
    std::vector<recPominieta> Pominiete{};
};

class Tpom {
public:
    explicit Tpom(Tdm& dm);
    Tpom();  // on the program's Tdm
    ~Tpom();
    Tpom(const Tpom&) = delete;
    Tpom& operator=(const Tpom&) = delete;
    // Makes this the program's module (the one pom() answers); see Tdm::UstawJakoBiezacy.
    void UstawJakoBiezacy();

    // Detail rows (std::nullopt when there is none); writes update the row by its key or insert
    // it, and send nothing when the stored amounts are the same.
    std::optional<recPitOOdlicz> ReadPitO_Odlicz(int zestId, int nrPitO);
    void WritePitO_Odlicz(int zestId, int nrPitO, const recPitOOdlicz& v);
    // The child-relief columns of the row; the donation columns stay as they are.
    void WritePitO_Dzieci(int zestId, int nrPitO, Currency dzieckoPod, Currency dzieckoMal);
    std::optional<recPitBPrzych> ReadPitB_Przych(int zestId, int nrPitB, const std::string& rodz);
    void WritePitB_Przych(int zestId, int nrPitB, const std::string& rodz, const recPitBPrzych& v);
    std::optional<recPitDSPrzych> ReadPitDS_Przych(int zestId, int nrPitDS, const std::string& rodz);
    void WritePitDS_Przych(int zestId, int nrPitDS, const std::string& rodz, const recPitDSPrzych& v);

    // Sums over the person's rows whose number differs from bezNrZal and is at most maxNrZal.
    recPitBPrzych Sumy_PitB(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz);
    recSumyPitDS Sumy_PitDS(int zestId, int bezNrZal, int maxNrZal, const std::string& rodz);
    // PIT/O rows carry both persons' columns: no person in the condition.
    recSumyPitO Sumy_PitO(int zestId, int bezNrZal, int maxNrZal);
    recSumaCalDzieci Suma_Cal_Dzieci(int zestId, int maxNrZal);

    Currency GetDziecko_Pod(int zestId, int bezNrZal, int maxNrZal) { return Sumy_PitO(zestId, bezNrZal, maxNrZal).Dziecko_Pod; }
    Currency GetDziecko_Mal(int zestId, int bezNrZal, int maxNrZal) { return Sumy_PitO(zestId, bezNrZal, maxNrZal).Dziecko_Mal; }
    Currency GetPod_Dziec_Suma(int zestId, int maxNrZal) { return Suma_Cal_Dzieci(zestId, maxNrZal).Pod_Dziec_Suma; }
    Currency GetMal_Dziec_Suma(int zestId, int maxNrZal) { return Suma_Cal_Dzieci(zestId, maxNrZal).Mal_Dziec_Suma; }

    // Whether the given box of the set's PIT/O number 1 holds 1.
    bool PitO_PoleRowneJeden(int zestId, int nrPola);

    kalvar::DatasetTransaction trPitO, trPitB, trPitDS, trSumy_PitB, trSumy_PitDS, trSumy_PitO, trSuma_Cal_Dzieci, trRead;

private:
    Tdm* dm_;
};

Tpom& pom();
