#pragma once
// The return-set editor: the main form, the filing method and how many of each attachment the
// set carries, for the taxpayer and, under joint filing, for the spouse. One dialog serves both
// tax years; what differs (the year, the attachments it does not offer) comes from the year's
// traits. TZestaw2022Frm and TZestaw2023Frm are the two long-lived instances' classes.
//
// "&Zapisz" checks the choices (a failed check is shown and nothing is written), asks before a
// changed main form takes its old values with it, then writes the set's row and its attachment
// rows in one transaction; a failed save is shown, nothing is written and the dialog stays.
#include <QDialog>
#include <QString>
#include <map>
#include <string>

#include "shell/options/OknoOpcji.h"
#include "shell/sets/SetContents.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TZestawFrm : public QDialog {
    Q_OBJECT
public:
    // A new set: the controls reset to PIT-28 with no attachments; modal.
    int Nowy();
    // The set `zestId` loaded into the controls; modal.
    int Popraw(int zestId);
    // Everything the entries do before showing the dialog.
    void PrzygotujNowy();
    void PrzygotujPopraw(int zestId);
    // The id of the set last saved or opened.
    int GetZestId() const { return zestId_; }

    const kalvar::CechyRoku& Cechy() const { return *cechy_; }
    // The choices the controls hold now.
    kalvar::StanZestawu Stan() const;

    // The control of an attachment by its name ("LiczPitBPod", "PitZMal" ...); nullptr when
    // the year's dialog has none.
    QSpinBox* Licznik(const QString& name) const;
    QCheckBox* Znacznik(const QString& name) const;
    // The frame around a count or tick with its header (hidden with a hidden count).
    QWidget* Komorka(const QString& name) const;

    kalvar::TRadioGroup* EdForm;
    kalvar::TRadioGroup* EdSposob;
    QGroupBox* ZalacznikiBox;
    QGroupBox* PodatnikBox;
    QGroupBox* MalzonekBox;
    QPushButton* ZapiszBtn;
    QPushButton* Button1;

    // Selects the main form by its index (0 to 11, -1 none) or the filing method by its index
    // (0 to 3, -1 none) as the user's click does.
    void WybierzFormularz(int index);
    void WybierzSposob(int index);

    void ZapiszBtnClick();

protected:
    explicit TZestawFrm(const kalvar::CechyRoku& cechy, QWidget* parent = nullptr);

private:
    void EdFormClick();
    void EdSposobClick();
    void UstawZalaczniki();
    void UstawSposob();
    void Wyczysc();
    void PokazDane();
    QWidget* Komorka(QWidget* parent, const kalvar::ZalacznikZestawu& z, bool malzonek);

    const kalvar::CechyRoku* cechy_;
    bool nowy_ = true;
    int zestId_ = 0;
    std::string symbol_;  // the main form as stored, for a modified set
    int znacznik_ = 0;  // the set's change stamp as read, to find a change saved elsewhere meanwhile
    std::map<QString, QSpinBox*> liczniki_;
    std::map<QString, QCheckBox*> znaczniki_;
    std::map<QString, QWidget*> komorki_;
};

class TZestaw2022Frm : public TZestawFrm {
    Q_OBJECT
public:
    explicit TZestaw2022Frm(QWidget* parent = nullptr);
};

class TZestaw2023Frm : public TZestawFrm {
    Q_OBJECT
public:
    explicit TZestaw2023Frm(QWidget* parent = nullptr);
};

// The two editors created at start-up.
extern TZestaw2022Frm* Zestaw2022Frm;
extern TZestaw2023Frm* Zestaw2023Frm;
