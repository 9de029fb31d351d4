#pragma once
// The one-line frame of a period: a start and an end date, typed or picked,
// or taken from a list of ready-made periods (the whole year, today, the
// periods of the base's calendars by runs of weeks, every month between the
// bounds). Both dates stay within the bounds and the start never after the
// end; the list shows the entry that matches the dates, none when none
// does. The sent SMS and the letters archive embed it; the prints name the
// period by the entry's text.

#include <QLabel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DateHeure.h"
#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXeSkinPanel;
class TXebsSkinComboBox;
class TXebsSkinDateEdit;

class TFrameChoixDates : public TXeSkinFrame {
  Q_OBJECT

 public:
  // An entry of the list.
  struct TPeriode {
    TPeriode(std::string libelle, TDateTime debut, TDateTime fin)
        : Libelle(std::move(libelle)), Debut(debut), Fin(fin) {}
    std::string Libelle;
    TDateTime Debut, Fin;
  };

  explicit TFrameChoixDates(QWidget* parent = nullptr);
  ~TFrameChoixDates() override;

  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameChoixDates"; }

  // The reference year (the first day of its week 1, its last day), the
  // bounds of both pickers and the period; the list filled again and the
  // dates brought within the bounds. Called on each entry into the owner's
  // display and whenever the year may have changed.
  void Initialiser(TDateTime debutAnnee, TDateTime finAnnee, TDateTime dateMin, TDateTime dateMax,
                   TDateTime debut, TDateTime fin);
  // The text of the entry selected; empty when no entry matches the dates.
  void LibellePeriode(std::string& libelle) const;
  void AjouterPeriode(const std::string& libelle, TDateTime debut, TDateTime fin);

  TDateTime DebutAnnee() const { return debutAnnee_; }
  TDateTime FinAnnee() const { return finAnnee_; }
  TDateTime Debut() const { return debut_; }
  TDateTime Fin() const { return fin_; }
  const std::vector<std::unique_ptr<TPeriode>>& Periodes() const { return periodes_; }

  // Run with the new dates after every change the user made.
  std::function<void(TFrameChoixDates& Sender, TDateTime Debut, TDateTime Fin)>
      SurChangementPeriode;

  TXeSkinPanel* PanelCombo = nullptr;
  TXeSkinPanel* PanelSaisieMois = nullptr;
  QLabel* LabelComboPeriode = nullptr;
  TXebsSkinComboBox* ComboPeriode = nullptr;
  QLabel* LabelDu = nullptr;
  QLabel* LabelAu = nullptr;
  TXebsSkinDateEdit* DateDebutPicker = nullptr;
  TXebsSkinDateEdit* DateFinPicker = nullptr;

  // The handlers of the controls.
  void ComboPeriodeChange();
  void DateDebutPickerDateChange();
  void DateFinPickerDateChange();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void XeSkinFrameCreate();
  void XeSkinFrameResize();
  void RemplirPeriodes();
  void AjouterPeriodesCalendriers();
  void AjouterMois();
  void SelectionnerPeriode();
  void AjusterDates();
  void Signaler();

  TDateTime debutAnnee_ = 0, finAnnee_ = 0;
  TDateTime debut_ = 0, fin_ = 0;
  TDateTime dateMin_ = 0, dateMax_ = 0;
  std::vector<std::unique_ptr<TPeriode>> periodes_;
};

namespace FrameChoixDateDebutFin {
void Initialiser();
}  // namespace FrameChoixDateDebutFin

}  // namespace zem
