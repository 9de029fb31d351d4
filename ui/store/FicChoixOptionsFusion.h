#pragma once
// The options of a merge of bases: into which period of which calendar of the
// open base the other base's timetable goes (or, when the two school years
// differ, the confirmation that its courses are added), which establishment
// receives the data, and whether the absences, the council sessions and the
// meeting sessions are taken. What it offers is prepared by the merge
// (TChoixFusion); it writes the user's choices into the merge's options when
// it closes with OK.

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "store/WinFusion.h"
#include "ui/skin/XeSkinFormArrondie.h"

namespace zem {

class TXebsSkinButton;
class TXeSkinListe;

class TFicheChoixOptionsFusion : public TXeSkinFormArrondie {
  Q_OBJECT

 public:
  TFicheChoixOptionsFusion(const TChoixFusion& choix, const TDonneesFusion& options,
                           QWidget* owner = nullptr);

  QWidget* PanelChoixPeriode;
  QWidget* PanelInfosPeriodes;
  QLabel* LabelInfoPeriode1;
  QLabel* LabelInfoPeriode2;
  QLabel* LabelInfoPeriodeTitre;
  TXeSkinListe* ListePeriodesCalendrier1;
  TXeSkinListe* ListePeriodesCalendrier2;
  QWidget* PanelDateIncompatibles;
  QWidget* PanelInfosDatesIncompatibles;
  QLabel* LabelInfosDatesIncompatibles;
  QLabel* LabelInfoDatesIncompatiblesTitre;
  QCheckBox* CBAjouterCours;
  QWidget* PanelAutresDonnees;
  QLabel* LabelAutresDonneesTitre;
  QWidget* PanelAbsence;
  QCheckBox* CBAbsences;
  QWidget* PanelListesSessions;
  QWidget* PanelListeConseils;
  TXeSkinListe* ListeSessionsConseils;
  QCheckBox* CBConseils;
  QWidget* PanelListeRencontres;
  TXeSkinListe* ListeSessionsRencontres;
  QCheckBox* CBRencontres;
  QWidget* PanelEtablissement;
  QLabel* LabelChoixEtablissement;
  QLabel* LabelNomEtablissement;
  TXebsSkinButton* BtnChoixEtablissement;
  QWidget* PanelBoutons;
  TXebsSkinButton* BtnFusionner;
  TXebsSkinButton* BtnAnnuler;

  // What the user chose: the calendar (0: none) and its weeks, the
  // absences, the sessions (ranks in the offered lists, sorted), the RNE
  // number of the establishment receiving the data.
  std::uint32_t CalendrierChoisi = 0;
  TypeDomaineHebdomadaire SemainesChoisies;
  std::uint8_t Absences = 0;
  std::vector<std::size_t> ConseilsChoisis, RencontresChoisies;
  std::string NumeroRNE;

  void FormShow();
  // A left click on a row of a period list (0 the header, then the
  // periods); of a session list (0 the header, then the sessions).
  void ListePeriodesCalendrierMouseDown(int liste, int ligne);
  void ListeSessionsMouseDown(bool conseils, int ligne);
  std::string TexteSession(bool conseils, int ligne) const;
  std::string BullePeriode(int liste, int ligne) const;
  void CBConseilsClick();
  void CBRencontresClick();
  void CBAbsencesClick();
  void CBAjouterCoursClick();
  // The establishments of the open base offered; choosing one of them.
  void BtnChoixEtablissementClick();
  void ChoisirEtablissement(std::size_t indice);
  void ActualiserBoutonFusionner();
  // The options written from the choices (when the dialog closed with OK).
  void EcrireOptions(TDonneesFusion& options) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void PreparerListe(TXeSkinListe* liste, int numero);
  void Disposer();
  const std::vector<TSessionFusion>& Sessions(bool conseils) const;
  std::vector<std::size_t>& Choisies(bool conseils);
  void ActualiserCaseSessions(bool conseils);

  TChoixFusion choix_;
  std::uint8_t drapeaux_;
};

namespace FicChoixOptionsFusion {

// The options step's dialog, shown modally: true when it closed with OK,
// the options then holding the choices.
bool ChoisirOptions(const TChoixFusion& choix, TDonneesFusion& options);

void Initialiser();
void Finaliser();

}  // namespace FicChoixOptionsFusion
}  // namespace zem
