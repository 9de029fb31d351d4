/*
 * Switches one student display between a tabbed sheet and a centred message, depending on whether
 * a student is selected. Entrer sets the shared flag Entre and fetches the tab record, Attacher
 * restores the remembered tab, and OngletInfosEleveChange lends the matching host panel to the
 * identity or the guardians module. Actualiser renews the title and both modules, and Sortir
 * clears the flag and takes both sheets back. The same class serves two registered forms, held in
 * Fiche and FicheRencontres, which differ in their widths and class name.
 */
#include "ui/groups/FicAffInfosEleve.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffInfosEleveIdent.h"
#include "ui/groups/FicAffInfosEleveResp.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesInfosEleve[] = {
    {"FicAffInfosEleveTitre", "Fiche de l'élève"},
    {"FicAffInfosEleveIdentite", "Identité et scolarité"},
    {"FicAffInfosEleveResponsables", "Responsables"},
    {"FicAffInfosEleveIdentSelectionnezEleve",
     "Sélectionnez un élève dans la liste des élèves."},
};

// Per display width (1 to 7): the width the sheet needs, in the data and in
// the meetings work groups (the meetings' lists leave less room).
constexpr std::array<int, 7> Largeurs = {620, 660, 700, 740, 780, 820, 860};
// Each width is 60 below the one at the same index in Largeurs.
constexpr std::array<int, 7> LargeursRencontres = {560, 600, 640, 680, 720, 760, 800};

}  // namespace

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(bool rencontres, QWidget* parent)
    : TFormAffichageZEM(parent), rencontres_(rencontres) {
  setObjectName(QStringLiteral("FicheAffichageInfosEleve"));
  setWindowTitle(VersQString(Traduire("FicAffInfosEleveTitre")));
  // Each variant has its own global pointer, so creating one leaves the pointer of the other
  // alone.
  if (rencontres)
    RemplacerInstance(FicAffInfosEleve::FicheRencontres);
  else
    RemplacerInstance(FicAffInfosEleve::Fiche);
  PanelInfosEleve = new QWidget(this);
  PanelInfosEleve->setObjectName(QStringLiteral("PanelInfosEleve"));
  auto* v = new QVBoxLayout(PanelInfosEleve);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  PanelTitre = new TXeSkinPanelTitre(PanelInfosEleve);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->setFixedHeight(22);
  v->addWidget(PanelTitre);
  OngletInfosEleve = new TXebsSkinPageControl(PanelInfosEleve);
  OngletInfosEleve->setObjectName(QStringLiteral("OngletInfosEleve"));
  TabIdentite = new TXebsSkinTabSheet(OngletInfosEleve, Traduire("FicAffInfosEleveIdentite"));
  TabIdentite->setObjectName(QStringLiteral("TabIdentite"));
  TabResponsable = new TXebsSkinTabSheet(OngletInfosEleve, Traduire("FicAffInfosEleveResponsables"));
  TabResponsable->setObjectName(QStringLiteral("TabResponsable"));
  // Gives a tab page a margin-free layout with one empty named panel in it. These panels are the
  // hosts later passed to the Attacher functions of the two sheet modules.
  const auto hote = [](QWidget* onglet, const char* nom) {
    auto* l = new QVBoxLayout(onglet);
    l->setContentsMargins(0, 0, 0, 0);
    auto* p = new QWidget(onglet);
    p->setObjectName(VersQString(nom));
    l->addWidget(p);
    return p;
  };
  PanelIdentiteEleve = hote(TabIdentite, "PanelIdentiteEleve");
  PanelResponsable = hote(TabResponsable, "PanelResponsable");
  v->addWidget(OngletInfosEleve, 1);
  PanelMessage = new QLabel(PanelInfosEleve);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  // The message and the tabs have the same stretch because Actualiser shows just one of them at a
  // time, and that one fills the space under the title.
  v->addWidget(PanelMessage, 1);
  PanelMessage->hide();
  // Connected after both host panels are built, since the handler passes them on.
  OngletInfosEleve->OnChange = [this](TXebsSkinPageControl&) { OngletInfosEleveChange(); };
  DefinirPanneauPrincipal(PanelInfosEleve);
  resize(700, 600);
}

// A form is held by one of the two pointers at most, so both are compared and only a match is
// cleared.
TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() {
  if (FicAffInfosEleve::Fiche == this) FicAffInfosEleve::Fiche = nullptr;
  if (FicAffInfosEleve::FicheRencontres == this) FicAffInfosEleve::FicheRencontres = nullptr;
}

void TFicheAffichageInfosEleve::Attacher(QWidget* hote) {
  TFormAffichageZEM::Attacher(hote);
  // The tab shown last, and its sheet lent.
  const int garde = onglets_ ? onglets_->OngletActif : 0;
  // A remembered index outside the existing pages falls back to tab 0: with two pages, -1 and 2
  // both give 0.
  const int onglet = garde >= 0 && garde < OngletInfosEleve->PageCount() ? garde : 0;
  OngletInfosEleve->SetTabIndex(onglet);
  // Called outright, so the sheet is lent even if SetTabIndex was given the tab already shown and
  // reported no change.
  OngletInfosEleveChange();
}

// Takes both sheets back before lending one, because FicAffInfosEleveIdent::Attacher ignores a
// call while its sheet is still attached.
void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
  FicAffInfosEleveIdent::Detacher();
  FicAffInfosEleveResp::Detacher();
  // Outside Entrer and Sortir the tabs stay empty: a tab change then only detaches.
  if (!FicAffInfosEleve::Entre) return;
  const int onglet = OngletInfosEleve->TabIndex();
  if (onglet == 1)
    FicAffInfosEleveResp::Attacher(PanelResponsable);
  else
    FicAffInfosEleveIdent::Attacher(PanelIdentiteEleve);
  // TabIndex may be negative when no page is current; 0 is stored in that case.
  if (onglets_) onglets_->OngletActif = std::max(onglet, 0);
}

// The flag and the tab record are set here because Attacher reads the record and
// OngletInfosEleveChange tests the flag before lending anything.
void TFicheAffichageInfosEleve::Entrer() {
  FicAffInfosEleve::Entre = true;
  onglets_ = TAffichageZEMTabs::Courant();
  Actualiser(0);
}

// The flag falls first, so a tab change during the detaching could not lend a sheet again.
void TFicheAffichageInfosEleve::Sortir() {
  FicAffInfosEleve::Entre = false;
  onglets_ = nullptr;
  FicAffInfosEleveIdent::Detacher();
  FicAffInfosEleveResp::Detacher();
}

void TFicheAffichageInfosEleve::Actualiser(std::int32_t) {
  const std::uint32_t eleve = FicAffInfosEleveIdent::EleveSelectionne();
  std::string titre;
  if (eleve != 0) {
    titre = WinAffEleve::NomPrenomComplet(eleve);
    PanelMessage->hide();
    OngletInfosEleve->show();
  } else {
    OngletInfosEleve->hide();
    std::string message;
    // In this work group the meetings module may supply its own explanation; an empty answer
    // leaves the usual prompt to select a student.
    if (WinAffichage::GroupeDeTravailCourant == 8) message = WinAffSessionRencontre::TexteAucuneSessionRencontre();
    if (message.empty()) message = Traduire("FicAffInfosEleveIdentSelectionnezEleve");
    PanelMessage->setText(VersQString(message));
    PanelMessage->show();
  }
  // The count follows the title: 1 with a name, 0 without.
  PanelTitre->SetCaption(TitreAvecRessource(titre, titre.empty() ? 0 : 1, std::string()));
  // Both modules are called whichever tab is shown; the identity one does nothing while its sheet
  // is not attached.
  FicAffInfosEleveIdent::Actualiser();
  FicAffInfosEleveResp::Actualiser();
}

std::int32_t TFicheAffichageInfosEleve::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // Clamped to 1 to 7, then shifted to a zero-based index: 4 reads entry 3, which is 740 in the
  // data group and 680 in the meetings group.
  const auto w = static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1);
  return (rencontres_ ? LargeursRencontres : Largeurs)[w];
}

namespace FicAffInfosEleve {

void Initialiser() {
  Traduction::AjouterTextes(TextesInfosEleve);
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "ELEVE", "FICHE",
      {"TFicheAffichageInfosEleve", [] { return new TFicheAffichageInfosEleve(false); }});
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PARELE", "FICHE",
      {"TFicheAffichageInfosEleve.Rencontres", [] { return new TFicheAffichageInfosEleve(true); }});
}

// Deleting a form already clears its pointer through the destructor; the assignments keep the end
// state plain even when there was no form.
void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  delete FicheRencontres;
  FicheRencontres = nullptr;
}

}  // namespace FicAffInfosEleve
}  // namespace zem
