#pragma once
// TPitBR_7Frm: the window of PIT/BR version 7 (tax year 2023). Attachment number 1 carries the
// relief itself (parts A to E: the centre's status and its period, the qualified costs, the
// extra deductions, the costs carried from earlier years, the partnership, the kinds of
// research); every further PIT/BR of the person only lists three more research units, so on it
// parts A to E are out of reach and only part F is edited. The units' addresses are completed
// as they are typed: the country from the year's list (with its picker), the voivodeship from
// the sixteen, county, commune, street and town from the taxpayer register.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitBR;

namespace kalvar {

const BoxTable& TabelaPitBR_7();

}  // namespace kalvar

class TPitBR_7Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitBR_7Frm(QWidget* parent = nullptr);

    TCustPitBR& FPit;

protected:
    void OtworzSlowniki() override;
    void PoWczytaniu() override;
};
