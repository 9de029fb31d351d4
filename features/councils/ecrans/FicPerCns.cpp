/*
 * Lets the user pick, create, rename or delete the periods of council sessions in a modal dialog,
 * and gives the chosen period to the current session. The dialog keeps the period numbers in label
 * order in periodes_, and its callbacks turn a row into a period through that vector. Remplir
 * rebuilds vector and rows together after each accepted change, then runs the selection handler,
 * which sets the Valider button. Names and deletions are handed to the period unit as they are
 * made, while the choice itself counts only once the dialog is accepted. A menu of the same
 * periods can be filled too, with positions as tags.
 */
#include "features/councils/ecrans/FicPerCns.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace PS = WinPeriodeSessionConseil;
using Traduction::Traduire;

const Traduction::TTexte TextesFicPerCns[] = {
    {"FicPerCnsTitre", "Périodes des sessions"},
    {"FicPerCnsBtnFermer", "Fermer"},
    {"FicPerCnsBtnValider", "Valider"},
    {"FicPerCnsColonne", "Période"},
    {"FicPerCnsTous", "Toutes les périodes"},
    {"WinConstNouveau", "Nouveau"},
};

// Holds a pointer it does not own, null while ChoisirPeriodeSession runs no dialog. It returns a
// reference so that the caller can swap the pointer and put it back.
TFicheEditionPeriodesSession*& FicheDesPeriodesOuverte() {
  static TFicheEditionPeriodesSession* f = nullptr;
  return f;
}

// The handle is tested first, so the record is looked up only when the unit has one. A number that
// no longer exists gives an empty name.
std::string NomDeLaPeriodeEditee(std::uint32_t periode) {
  return PS::Unite().Handle() && PS::Unite().Existe(periode)
             ? PS::LibellePeriodeSessionConseil(periode)
             : std::string();
}

// The list windows' preparation of a resources list and their deletion test,
// which this dialog's list shares without being a list window.
struct AccesPreparationListePeriodes : TCustomFicheListe {
  using TCustomFicheListe::PreparerListeRessources;
  using TCustomFicheListe::SuppressionDemandee;
};

}  // namespace

TFicheEditionPeriodesSession::TFicheEditionPeriodesSession(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FicheEditionPeriodesSession"));
  setWindowTitle(VersQString(Traduire("FicPerCnsTitre")));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(5, 5, 5, 5);
  ListePeriodesSession = new TXeSkinListe(this);
  ListePeriodesSession->setObjectName(QStringLiteral("ListePeriodesSession"));
  ListePeriodesSession->SetXeSkinData(Habillage(1));
  AccesPreparationListePeriodes::PreparerListeRessources(*ListePeriodesSession, Traduire("WinConstNouveau"),
                                             Traduire("WinConstNouveau"), "");
  ListePeriodesSession->SetAvecBoutonCle(false);
  // One period is chosen: a single row at a time.
  TZemOptions zem = ListePeriodesSession->GetZemOptions();
  zem.Exclure(AvecMultiSelec);
  if (WinFichier::EnConsultation())
    for (TZemOption o : {AvecCreation, AvecSuppression, AvecModification}) zem.Exclure(o);
  ListePeriodesSession->SetZemOptions(zem);
  // Without the creation row, the title is the only fixed row left.
  if (WinFichier::EnConsultation()) {
    ListePeriodesSession->SetRowCount(1);
    ListePeriodesSession->SetFixedRows(1);
  }
  ListePeriodesSession->SurSelection = [this](TZemCustomList&) { ListePeriodesSessionSurSelection(); };
  ListePeriodesSession->SurSuppression = [this](TZemCustomList&) {
    if (AccesPreparationListePeriodes::SuppressionDemandee(*ListePeriodesSession)) SupprimerSelection();
  };
  ListePeriodesSession->ListeInterne()->SurAccederInfoFantome =
      [this](TZemCustomList&, int, int) -> std::string { return NomDeLaPeriodeEditee(PeriodeSelectionnee()); };
  ListePeriodesSession->AjouterColonne(
      "1", 235,
      [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& cv = l.Canvas();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, 3, 2, Traduire("FicPerCnsColonne"), DT_CENTER);
      },
      nullptr,
      [this](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        // Fixed rows come before the periods: with two of them, row 2 is rank 0, the first period.
        // A negative rank is a title or creation row and has no period to draw.
        const int rang = ligne - l.FixedRows();
        if (rang < 0 || rang >= static_cast<int>(periodes_.size())) return;
        l.Canvas().EcrireTexteCellule(r, 3, 2, NomDeLaPeriodeEditee(periodes_[static_cast<std::size_t>(rang)]),
                                      DT_LEFT);
      },
      [this](TZemCustomList& l, int col, int ligne, bool& continuer, TypeToucheDeValidation& touche) {
        // Set before the tests so that each early return leaves it false as well.
        continuer = false;
        if (WinFichier::EnConsultation()) return;
        const int rang = ligne - l.FixedRows();
        // Only the upper bound is refused here: a negative rank goes on, as it stands for the
        // creation row.
        if (rang >= static_cast<int>(periodes_.size())) return;
        // The creation row starts empty, a period's row from its name.
        std::string texte = rang < 0 ? std::string() : NomDeLaPeriodeEditee(periodes_[static_cast<std::size_t>(rang)]);
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 20, true, true,
                                              nullptr, touche, texte))
          return;
        SaisirNom(rang, texte);
      },
      "");
  colonne->addWidget(ListePeriodesSession, 1);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  BtnFermer = new QPushButton(VersQString(Traduire("FicPerCnsBtnFermer")), this);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnValider = new QPushButton(VersQString(Traduire("FicPerCnsBtnValider")), this);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  // Return validates the name being typed in the list, not the window.
  for (QPushButton* b : {BtnFermer, BtnValider}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  boutons->addWidget(BtnFermer);
  boutons->addWidget(BtnValider);
  colonne->addLayout(boutons);
  connect(BtnFermer, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
  // Must come after the buttons are created, since filling the list ends in the selection handler,
  // which uses BtnValider.
  Remplir(0);
  resize(280, 300);
}

// Selected rows count from 1 and periodes_ from 0, so selected row 3 reads periodes_[2]. Returns 0
// when no row is selected or the row lies outside the vector; callers take 0 as no period.
std::uint32_t TFicheEditionPeriodesSession::PeriodeSelectionnee() const {
  if (ListePeriodesSession->NombreLignesSelectionnees() == 0) return 0;
  const int rang = ListePeriodesSession->LigneSelectionnee(1) - 1;
  return rang >= 0 && rang < static_cast<int>(periodes_.size())
             ? periodes_[static_cast<std::size_t>(rang)]
             : 0;
}

// Selects the row of the period given; 0, or a number not in the list, leaves no row selected. The
// vector is replaced before the rows are set up because drawing reads it. The handler is called at
// the end in any case, so that Valider is disabled when nothing ends up selected.
void TFicheEditionPeriodesSession::Remplir(std::uint32_t choisie) {
  periodes_ = PS::PeriodesParLibelle();
  ListePeriodesSession->InitialiserLignes(static_cast<int>(periodes_.size()), 0);
  ListePeriodesSession->ViderSelection();
  for (std::size_t i = 0; i < periodes_.size(); ++i)
    if (choisie != 0 && periodes_[i] == choisie)
      ListePeriodesSession->SelectionnerLigne(static_cast<int>(i) + 1);
  ListePeriodesSession->RendreSelectionVisible();
  ListePeriodesSession->Invalider();
  ListePeriodesSessionSurSelection();
}

// Valider needs a selected period and a base open for changes, so a dialog opened in consultation
// cannot be accepted with it. A selected period also becomes the period unit's current one.
void TFicheEditionPeriodesSession::ListePeriodesSessionSurSelection() {
  const std::uint32_t periode = PeriodeSelectionnee();
  BtnValider->setEnabled(periode != 0 && !WinFichier::EnConsultation());
  if (periode != 0) PS::AllerALaPeriodeSessionConseil(periode);
}

bool TFicheEditionPeriodesSession::SaisirNom(int rang, const std::string& texte) {
  if (WinFichier::EnConsultation() || rang >= static_cast<int>(periodes_.size())) return false;
  // Number 0 stands for the creation row; an existing row passes its own period.
  const std::uint32_t periode = rang < 0 ? 0 : periodes_[static_cast<std::size_t>(rang)];
  const std::uint32_t faite = PS::SaisirLibellePeriode(periode, texte);
  if (faite == 0) {
    QApplication::beep();
    // The row shows its period's name again.
    ListePeriodesSession->Invalider();
    return false;
  }
  // Selection is by number and not by rank: the list is in label order, so a new name can move the
  // period to another row.
  Remplir(faite);
  return true;
}

// Returns true only when the deletion went through. The list is then refilled with no selection,
// so another period must be picked before Valider can be used.
bool TFicheEditionPeriodesSession::SupprimerSelection() {
  const std::uint32_t periode = PeriodeSelectionnee();
  if (periode == 0 || WinFichier::EnConsultation()) return false;
  if (!PS::DemanderSuppressionPeriode(periode)) return false;
  Remplir(0);
  return true;
}

namespace FicPerCns {

TFicheEditionPeriodesSession* FicheCourante() { return FicheDesPeriodesOuverte(); }

// Changes periode only when it returns true; on cancel, or with nothing selected, the caller's
// value stays.
bool ChoisirPeriodeSession(std::uint32_t& periode) {
  TFicheEditionPeriodesSession fiche(QApplication::activeWindow());
  fiche.Remplir(periode);
  // The dialog lives on the stack, so the earlier pointer is put back as soon as exec returns.
  // Restoring it, rather than setting null, keeps an outer dialog known if calls are nested.
  TFicheEditionPeriodesSession* avant = std::exchange(FicheDesPeriodesOuverte(), &fiche);
  const int resultat = fiche.exec();
  FicheDesPeriodesOuverte() = avant;
  if (resultat != QDialog::Accepted || fiche.PeriodeSelectionnee() == 0) return false;
  periode = fiche.PeriodeSelectionnee();
  return true;
}

// Returns true only if the session's period really changed. Choosing the period it already has,
// say 7 again for 7, returns false without marking the base as modified or refreshing the display.
bool ChoisirPeriodeSessionCourante() {
  namespace SC = WinSessionConseil;
  const std::uint32_t session = WinAffSessionConseil::SessionCourante();
  if (session == 0 || WinFichier::EnConsultation()) return false;
  std::uint32_t periode = SC::PeriodeSessionConseilSessionConseil(session);
  if (!ChoisirPeriodeSession(periode)) return false;
  // The dialog may have deleted or renamed periods: the session is found
  // again before it is given the one chosen.
  if (!SC::AllerALaSessionConseil(session) ||
      SC::PeriodeSessionConseilSessionConseil(session) == periode ||
      !SC::ModifierPeriodeSessionConseilCourante(periode))
    return false;
  UniteTable::SignalerBaseModifiee();
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  return true;
}

// Tags are positions, not period numbers: 0 for all periods, then 1 to n in label order, so three
// periods give tags 0 to 3. Whoever receives a tag must read it against the same order, and the
// menu must be filled again once periods change.
void RemplirMenuPeriodesSession(QMenu& menu, std::function<void(int)> choix) {
  menu.clear();
  const auto ajouter = [&menu, &choix](const std::string& texte, int tag) {
    QAction* a = menu.addAction(VersQString(texte));
    a->setObjectName(QStringLiteral("MenuPeriodeSession%1").arg(tag));
    a->setData(tag);
    // The callback and tag are captured by copy because the action fires after this function has
    // returned. With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(a, &QAction::triggered, &menu, [choix, tag] {
      if (choix) choix(tag);
    });
  };
  ajouter(Traduire("FicPerCnsTous"), 0);
  const std::vector<std::uint32_t> periodes = PS::PeriodesParLibelle();
  for (std::size_t i = 0; i < periodes.size(); ++i)
    ajouter(NomDeLaPeriodeEditee(periodes[i]), static_cast<int>(i) + 1);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPerCns);
  // Editer › Modifier la session sélectionnée › Période de la session, in
  // the councils' work group.
  WinCommandesMenus::DefinirOperation("FicPerCns.ChoisirPeriodeSessionCourante",
                                      [](std::int32_t) { ChoisirPeriodeSessionCourante(); });
}

}  // namespace FicPerCns
}  // namespace zem
