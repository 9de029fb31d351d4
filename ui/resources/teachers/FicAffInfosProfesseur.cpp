/*
 * Runs the display that shows one teacher on two tabs, lending each tab's panel to a sheet that
 * lives in another form. Entrer picks the tab, lends its sheet and then calls Actualiser, which
 * reads the selected teacher into professeur_ and passes it to the sheets. A tab change takes both
 * sheets back before lending one, and records the tab through onglets_. Sortir undoes this, so
 * onglets_ is set between Entrer and Sortir. Initialiser must run before a display is built, since
 * the constructor looks up its texts.
 */
#include "ui/resources/teachers/FicAffInfosProfesseur.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/services/WinAffService.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "store/ModesConsultation.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/FicAffIdentiteProfesseur.h"
#include "ui/resources/teachers/FicAffInfosProfesseurEnseignement.h"
#include "ui/resources/teachers/FicAffInfosProfesseurIdent.h"
#include "ui/resources/teachers/FicListeProfesseur.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesInfosProfesseur[] = {
    {"FicAffInfosProfesseurTitre", "Fiche"},
    {"FicAffInfosProfesseurOngletIdentite", "Identité "},
    {"FicAffInfosProfesseurOngletEnseignement", "Enseignement"},
    {"FicAffVSProfesseurHintFiche", "La fiche du professeur sélectionné"},
};

// Per display width (1 to 7): the width the display needs.
constexpr std::array<int, 7> LargeursInfosProfesseur = {400, 430, 590, 660, 660, 660, 660};

}  // namespace

// RemplacerInstance receives the global Fiche, through which Finaliser later finds the display to
// delete.
TFicheAffichageInfosProfesseur::TFicheAffichageInfosProfesseur(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffichageInfosProfesseur"));
  setWindowTitle(VersQString(Traduire("FicAffInfosProfesseurTitre")));
  RemplacerInstance(FicAffInfosProfesseur::Fiche);
  PanelInfosProfesseur = new QWidget(this);
  PanelInfosProfesseur->setObjectName(QStringLiteral("PanelInfosProfesseur"));
  auto* v = new QVBoxLayout(PanelInfosProfesseur);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  PanelTitre = new TXeSkinPanelTitre(PanelInfosProfesseur);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->setFixedHeight(22);
  PanelTitre->OnConfigurationClick = [this] { PanelTitreConfigurationClick(); };
  v->addWidget(PanelTitre);
  OngletInfosProfesseur = new TXebsSkinPageControl(PanelInfosProfesseur);
  OngletInfosProfesseur->setObjectName(QStringLiteral("OngletInfosProfesseur"));
  auto* identite =
      new TXebsSkinTabSheet(OngletInfosProfesseur, Traduire("FicAffInfosProfesseurOngletIdentite"));
  identite->setObjectName(QStringLiteral("TabIdentite"));
  auto* enseignement = new TXebsSkinTabSheet(OngletInfosProfesseur,
                                             Traduire("FicAffInfosProfesseurOngletEnseignement"));
  enseignement->setObjectName(QStringLiteral("TabEnseignement"));
  // The tuples hold the addresses of the two panel members, so the loop both creates the panels
  // and fills PanelIdentiteProfesseur and PanelEnseignementProfesseur. They stay empty hosts until
  // OngletInfosProfesseurChange lends a sheet to one of them.
  for (auto [page, panneau, nom] :
       {std::tuple{identite, &PanelIdentiteProfesseur, "PanelIdentiteProfesseur"},
        std::tuple{enseignement, &PanelEnseignementProfesseur, "PanelEnseignementProfesseur"}}) {
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    *panneau = new QWidget(page);
    (*panneau)->setObjectName(VersQString(nom));
    l->addWidget(*panneau);
  }
  OngletInfosProfesseur->OnChange = [this](TXebsSkinPageControl&) { OngletInfosProfesseurChange(); };
  // A tab change is refused while a typed field was still waiting to be validated. The next click
  // finds no modified field and goes through.
  OngletInfosProfesseur->OnChanging = [this](TXebsSkinPageControl&, bool& permis) {
    permis = !TerminerSaisieEnCours();
  };
  // The 1000 to 1 stretch gives the tabs nearly all the height while they are visible.
  v->addWidget(OngletInfosProfesseur, 1000);
  v->addStretch(1);  // the title stays on top while the tabs are hidden
  DefinirPanneauPrincipal(PanelInfosProfesseur);
  resize(660, 600);
}

TFicheAffichageInfosProfesseur::~TFicheAffichageInfosProfesseur() {
  // The teaching sheet's panel is a child of this window while lent, so it is taken back here,
  // before Qt destroys the child widgets.
  FicAffInfosProfesseurIdent::MasquerFicheIdentite();
  FicAffInfosProfesseurEnseignement::MasquerFicheEnseignement();
  // A display already replaced by a newer one must not clear the pointer to its successor.
  if (FicAffInfosProfesseur::Fiche == this) FicAffInfosProfesseur::Fiche = nullptr;
}

void TFicheAffichageInfosProfesseur::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                        const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  // The teaching sheet's lists follow the display's size.
  FicAffInfosProfesseurEnseignement::DefinirTaille(taille);
}

bool TFicheAffichageInfosProfesseur::TerminerSaisieEnCours() {
  // The search also reaches the lent sheet's fields, since its panel is reparented under this one.
  // It stops at the first modified field.
  for (QLineEdit* champ : PanelInfosProfesseur->findChildren<QLineEdit*>()) {
    if (!champ->isModified()) continue;
    // The field validates what was typed as when it is left.
    if (champ->hasFocus())
      champ->clearFocus();
    else
      Q_EMIT champ->editingFinished();
    return true;
  }
  return false;
}

void TFicheAffichageInfosProfesseur::Entrer() {
  WinAffichage::EtatAffichages.ImpressionAffichage =
      WinImpression::Enregistre("SERV", "PROF", "FICHE");
  // Decided at each entry: a base opened in consultation since the last one
  // may hide the teachers' personal details.
  FicAffInfosProfesseurEnseignement::DefinirTaille(Taille());
  const bool identite = FicAffInfosProfesseur::IdentiteAutorisee();
  {
    // Signals are held back because hiding the current tab can move to another one, and onglets_
    // does not yet name the display being entered.
    const QSignalBlocker bloqueur(OngletInfosProfesseur);
    OngletInfosProfesseur->setTabVisible(0, identite);
  }
  onglets_ = TAffichageZEMTabs::Courant();
  // The tab shown last (the first for an index beyond the tabs); the
  // teaching tab when that is the identity tab, now hidden.
  int onglet = onglets_ ? onglets_->OngletActif : 0;
  // With two pages, a remembered index of 5 becomes 0, then 1 if the identity tab is hidden.
  if (onglet < 0 || onglet >= OngletInfosProfesseur->PageCount()) onglet = 0;
  if (onglet == 0 && !identite) onglet = 1;
  OngletInfosProfesseur->SetTabIndex(onglet);
  // Called directly so that the sheet is lent even when the tab index has not changed. Actualiser
  // comes after it, as it fills the sheet that is now in place.
  OngletInfosProfesseurChange();
  Actualiser(0);
}

void TFicheAffichageInfosProfesseur::Sortir() {
  WinAffichage::EtatAffichages.ImpressionAffichage = false;
  FicAffInfosProfesseurIdent::MasquerFicheIdentite();
  FicAffInfosProfesseurEnseignement::MasquerFicheEnseignement();
  // Forgetting the teacher and the tab record keeps a later tab change from writing into the
  // record of a display that has been left.
  professeur_ = 0;
  onglets_ = nullptr;
}

void TFicheAffichageInfosProfesseur::Actualiser(std::int32_t) {
  professeur_ = FicAffIdentiteProfesseur::ProfesseurSelectionne();
  // Number 0 means no teacher is selected: the tabs disappear and the title falls back to the
  // display's own.
  OngletInfosProfesseur->setVisible(professeur_ != 0);
  PanelTitre->SetCaption(
      professeur_ != 0
          ? TitreAvecRessource(WinProfesseur::LibelleProfesseur(professeur_, 2), 1, std::string())
          : TitreAffichage());
  FicAffInfosProfesseurIdent::ActualiserFicheIdentite(professeur_);
  // Both sheets are told without testing the tab, since the teaching sheet's update does nothing
  // while that sheet is not lent.
  FicAffInfosProfesseurEnseignement::ActualiserFicheEnseignement(professeur_);
}

void TFicheAffichageInfosProfesseur::OngletInfosProfesseurChange() {
  // Both sheets are taken back first: AfficherFicheEnseignement does nothing when its sheet is
  // already shown, and the sheet left behind must not stay alive on the hidden tab.
  FicAffInfosProfesseurIdent::MasquerFicheIdentite();
  FicAffInfosProfesseurEnseignement::MasquerFicheEnseignement();
  const int onglet = OngletInfosProfesseur->TabIndex();
  // An index of -1, for no current tab, is recorded as 0.
  if (onglets_) onglets_->OngletActif = std::max(onglet, 0);
  if (onglet == 0) {
    FicAffInfosProfesseurIdent::AfficherFicheIdentite(PanelIdentiteProfesseur, true);
    FicAffInfosProfesseurIdent::ActualiserFicheIdentite(professeur_);
  } else {
    FicAffInfosProfesseurEnseignement::AfficherFicheEnseignement(PanelEnseignementProfesseur);
    FicAffInfosProfesseurEnseignement::ActualiserFicheEnseignement(professeur_);
  }
  PanelTitre->SetBoutonConfiguration(onglet == 1);
}

void TFicheAffichageInfosProfesseur::PanelTitreConfigurationClick() {
  // The services lists' settings: the teaching sheet counts the courses of
  // zero weighting as those lists do.
  if (WinAffService::ParametrerListe()) Actualiser(0);
}

std::int32_t TFicheAffichageInfosProfesseur::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  // The width index is clamped before the lookup: 0 gives 400, 3 gives 590 and 9 gives 660.
  return LargeursInfosProfesseur[static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1)];
}

namespace FicAffInfosProfesseur {

bool IdentiteAutorisee() {
  // Outside consultation the permission is not looked at; in consultation it must be non-zero.
  return !WinFichier::EnConsultation() ||
         ModesConsultation::FonctionnalitesSession.DonneesPersoProfesseurs != 0;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesInfosProfesseur);
  // The display is registered under the same three keys that Entrer uses to look up its printing.
  WinArborescenceZEM::EnregistrerFiche(
      "SERV", "PROF", "FICHE",
      {"TFicheAffichageInfosProfesseur", [] { return new TFicheAffichageInfosProfesseur; }});
}

void Finaliser() {
  // Deleting a null Fiche is harmless, so this also works when no display was built.
  delete Fiche;
  Fiche = nullptr;
}

}  // namespace FicAffInfosProfesseur
}  // namespace zem
