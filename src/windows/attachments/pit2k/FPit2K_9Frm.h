#pragma once
// TPit2K_9Frm: the window of PIT-2K version 9 (both tax years): the spouse, the kind of
// investment (one of four ticks), the expenses and the years, and the name of the person who
// signs on behalf of the taxpayer or the spouse.
#include "windows/attachments/OknoZalacznika.h"

class TCustPit2K;

namespace kalvar {

const BoxTable& TabelaPit2K_9();

}  // namespace kalvar

class TPit2K_9Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPit2K_9Frm(QWidget* parent = nullptr);

    TCustPit2K& FPit;
};
