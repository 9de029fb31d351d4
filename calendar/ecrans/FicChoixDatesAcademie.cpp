/*
 * Lets the user choose an académie and which of its official dates to apply, then passes the
 * choice on to WinAcademie. The académie leads to a zone, and the zone decides whether the first
 * day, the last day and the holidays can be ticked; the national holidays need neither. Changes
 * end in MettreAJourFiche, which clears the boxes that cannot be served and enables Valider.
 * CalculerCalendrier opens the dialog and applies the dates only if it was validated.
 */
#include "calendar/ecrans/FicChoixDatesAcademie.h"

#include "calendar/WinAcademie.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesChoixDatesAcademie[] = {
    {"FicChoixDatesAcademieTitre", "Calendrier de l'académie"},
    {"FicChoixDatesAcademieChoixAcademie", "Académie"},
    {"FicChoixDatesAcademieDatesAAffecter", "Dates à affecter"},
    {"FicChoixDatesAcademieDebutAnnee", "Premier jour de l'année scolaire"},
    {"FicChoixDatesAcademieFinAnnee", "Dernier jour de l'année scolaire"},
    {"FicChoixDatesAcademieFeriesNationaux", "Jours fériés nationaux"},
    {"FicChoixDatesAcademieVacancesZone", "Vacances scolaires de la zone"},
    {"FicChoixDatesAcademieCommentaire",
     "Les dates de l'année et les vacances sont celles du calendrier officiel de la zone de "
     "l'académie."},
    {"FicChoixDatesAcademieValider", "Valider"},
    {"FicChoixDatesAcademieAnnuler", "Annuler"},
    {"FicChoixDatesAcademieVacancesNonDisponibles",
     "Les vacances de cette zone ne sont pas disponibles pour cette année scolaire."},
    {"FicChoixDatesAcademieDateDebutAnneeNonDisponibles",
     "Les dates de l'année scolaire de cette zone ne sont pas disponibles pour cette année."},
};

using Traduction::Traduire;

// A group's title, between two blanks.
std::string TitreGroupe(const char* cle) {
  std::string r(1, ' ');
  r += Traduire(cle);
  r += ' ';
  return r;
}

// The boxes start ticked, so by default everything is applied. The tick is set without
// notification, and MettreAJourFiche removes at the end of the constructor those the zone cannot
// serve.
TXeSkinCheckBox* CaseDate(QWidget* parent, const char* nom, const char* texte, int y) {
  auto* b = new TXeSkinCheckBox(parent);
  b->setObjectName(VersQString(nom));
  b->SetCaption(Traduire(texte));
  b->setGeometry(14, y, 340, 20);
  b->SetCheckedSansNotification(true);
  return b;
}

}  // namespace

TFicheChoixDatesAcademie::TFicheChoixDatesAcademie(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChoixDatesAcademie"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicChoixDatesAcademieTitre"));
  QWidget* c = Client();
  constexpr int Largeur = 400;
  GroupeAcademie = new TXeSkinGroupBox(c);
  GroupeAcademie->SetCaption(TitreGroupe("FicChoixDatesAcademieChoixAcademie"));
  GroupeAcademie->setGeometry(10, 8, Largeur - 20, 60);
  ComboBoxAcademie = new TXebsSkinComboBox(GroupeAcademie);
  ComboBoxAcademie->setObjectName(QStringLiteral("ComboBoxAcademie"));
  ComboBoxAcademie->setGeometry(14, 24, Largeur - 48, 24);
  // The items follow the order of the table, and Academie() relies on it to turn a position into a
  // number. Sorting or filtering the list here would select the wrong académie.
  for (const WinAcademie::TypeAcademie& a : WinAcademie::Academies)
    ComboBoxAcademie->AjouterElement(a.Nom);
  ComboBoxAcademie->SetDropDownCount(12);
  GroupeDates = new TXeSkinGroupBox(c);
  GroupeDates->SetCaption(TitreGroupe("FicChoixDatesAcademieDatesAAffecter"));
  GroupeDates->setGeometry(10, 76, Largeur - 20, 126);
  CheckBoxDebutAnnee =
      CaseDate(GroupeDates, "CheckBoxDebutAnnee", "FicChoixDatesAcademieDebutAnnee", 24);
  CheckBoxFinAnnee = CaseDate(GroupeDates, "CheckBoxFinAnnee", "FicChoixDatesAcademieFinAnnee", 48);
  CheckBoxFeriesNationaux =
      CaseDate(GroupeDates, "CheckBoxFeriesNationaux", "FicChoixDatesAcademieFeriesNationaux", 72);
  CheckBoxVacancesZone =
      CaseDate(GroupeDates, "CheckBoxVacancesZone", "FicChoixDatesAcademieVacancesZone", 96);
  MemoCommentaire = new QPlainTextEdit(c);
  MemoCommentaire->setObjectName(QStringLiteral("MemoCommentaire"));
  MemoCommentaire->setReadOnly(true);
  // With no scroll bars and a height of 50, a longer comment text would need a taller memo, and
  // the buttons and the window height moved with it.
  MemoCommentaire->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoCommentaire->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoCommentaire->setPlainText(VersQString(Traduire("FicChoixDatesAcademieCommentaire")));
  MemoCommentaire->setGeometry(10, 210, Largeur - 20, 50);
  ControlesFiches::BoutonsValiderAnnuler(c, Largeur, 270, BtnValider, BtnAnnuler);
  BtnValider->SetCaption(Traduire("FicChoixDatesAcademieValider"));
  BtnAnnuler->SetCaption(Traduire("FicChoixDatesAcademieAnnuler"));
  SetClientSize(Largeur, 306);

  // The establishment's académie, when the table knows it.
  std::string nom;
  const std::uint32_t e = WinEtablissement::NumeroEtablissementPrincipal();
  // The record buffer is read only once AllerA has reached the establishment; otherwise the name
  // stays empty.
  if (e != 0 && WinEtablissement::Unite().AllerA(e))
    nom = WinEtablissement::Unite().Tampon()->Academie.str();
  // Numbers start at 1 and positions at 0. A result of 0 gives -1, which is no selection.
  ComboBoxAcademie->SetItemIndex(WinAcademie::AcademieDeNom(nom) - 1);
  // The handlers are attached after the first selection, so the single call at the end of the
  // constructor does the first update, with the controls all in place.
  ComboBoxAcademie->OnChange = [this](TXebsSkinComboBox&) { MettreAJourFiche(); };
  CheckBoxFeriesNationaux->OnClick = [this](TXeCustomCBRB&) { MettreAJourFiche(); };
  // The three boxes that depend on the zone go through Verifier, which explains a refusal. The
  // national holidays go straight to the update, as they are never refused.
  CheckBoxVacancesZone->OnClick = [this](TXeCustomCBRB&) {
    Verifier(CheckBoxVacancesZone, "FicChoixDatesAcademieVacancesNonDisponibles");
  };
  CheckBoxDebutAnnee->OnClick = [this](TXeCustomCBRB&) {
    Verifier(CheckBoxDebutAnnee, "FicChoixDatesAcademieDateDebutAnneeNonDisponibles");
  };
  CheckBoxFinAnnee->OnClick = [this](TXeCustomCBRB&) {
    Verifier(CheckBoxFinAnnee, "FicChoixDatesAcademieDateDebutAnneeNonDisponibles");
  };
  MettreAJourFiche();
}

// The third item has position 2 and gives 3; with nothing selected, -1 gives 0, which
// MettreAJourFiche takes as no académie.
int TFicheChoixDatesAcademie::Academie() const { return ComboBoxAcademie->ItemIndex() + 1; }

// One test serves the holidays and both ends of the year: the dates of a zone count as available
// or not as a whole.
bool TFicheChoixDatesAcademie::Disponible() const {
  return WinAcademie::VacancesDisponibles(WinAcademie::ZoneAcademie(Academie()));
}

// Called after each change. A change of académie can clear boxes here without a message, and going
// back to the former académie does not tick them again.
void TFicheChoixDatesAcademie::MettreAJourFiche() {
  if (!Disponible())
    for (TXeSkinCheckBox* b : {CheckBoxVacancesZone, CheckBoxDebutAnnee, CheckBoxFinAnnee})
      b->SetCheckedSansNotification(false);
  // Read after the boxes are cleared, so that a tick just removed does not count. A zone date
  // needs an académie; the national holidays alone do not; with nothing ticked Valider stays
  // disabled.
  const bool date = CheckBoxVacancesZone->Checked() || CheckBoxDebutAnnee->Checked() ||
                    CheckBoxFinAnnee->Checked();
  BtnValider->setEnabled((date && Academie() != 0) ||
                         (!date && CheckBoxFeriesNationaux->Checked()));
}

// Handles a click on a box that depends on the zone. Only a tick can be refused; removing one goes
// straight to the update.
void TFicheChoixDatesAcademie::Verifier(TXeSkinCheckBox* boite, const char* message) {
  if (boite->Checked() && !Disponible()) {
    // Without notification, because a notified change would call the box's OnClick, and so this
    // method, again. The tick is gone before the message opens.
    boite->SetCheckedSansNotification(false);
    VclDialogue::AfficherMessage(true, Traduire(message), {}, gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  }
  MettreAJourFiche();
}

namespace FicChoixDatesAcademie {

// Gives true only when the dialog is validated and WinAcademie reports success. A false therefore
// covers both a cancellation and dates that were not applied.
bool CalculerCalendrier() {
  TFicheChoixDatesAcademie fiche(FenetreDeRattachement());
  if (fiche.ShowModal() != mrOk) return false;
  WinAcademie::TChoixDates choix;
  // The dialog is closed but still exists until the function returns, so its controls can be read
  // here.
  choix.Academie = fiche.Academie();
  choix.DebutAnnee = fiche.CheckBoxDebutAnnee->Checked();
  choix.FinAnnee = fiche.CheckBoxFinAnnee->Checked();
  choix.FeriesNationaux = fiche.CheckBoxFeriesNationaux->Checked();
  choix.VacancesZone = fiche.CheckBoxVacancesZone->Checked();
  return WinAcademie::AffecterDatesAcademie(choix);
}

void Initialiser() { Traduction::AjouterTextes(TextesChoixDatesAcademie); }

}  // namespace FicChoixDatesAcademie
}  // namespace zem
