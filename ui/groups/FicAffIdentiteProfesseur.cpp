/*
 * Fills a panel with the first selected teacher: a caption above a host widget, whose content
 * comes from the callbacks in Services or, where a callback is empty, from a plain label. Entrer
 * attaches that content and then refreshes it, Actualiser rereads the selection and passes the
 * teacher's number on, and Sortir detaches it. Number 0 stands for no teacher all along this path
 * and hides the host. Initialiser registers the texts, the callbacks and the factory that creates
 * the form; Finaliser destroys the form and empties Services.
 */
#include "ui/groups/FicAffIdentiteProfesseur.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesIdentiteProfesseur[] = {
    {"FicAffIdentiteProfesseurTitre", "Identité"},
    {"FicAffIdentiteProfesseurNaissance", "Né(e) le "},
    {"FicAffIdentiteProfesseurCourriel", "Courriel : "},
};

// Per display width (1 to 7): the width the display needs.
constexpr std::array<int, 7> LargeursIdentiteProfesseur = {300, 320, 340, 360, 380, 400, 420};

// Until the teacher identity sheet is lent: the teacher's civility, name,
// first name, birth date and e-mail, read only.
QPointer<QLabel> identiteProvisoire;

// Does nothing while a label already exists. The unnamed flag keeps the signature of
// Services.Attacher; the label has no recruitment part to show or hide.
void AttacherProvisoire(QWidget* hote, bool) {
  if (identiteProvisoire) return;
  identiteProvisoire = new QLabel(hote);
  identiteProvisoire->setObjectName(QStringLiteral("PanelInfosProfesseurIdent"));
  identiteProvisoire->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  identiteProvisoire->setMargin(5);
  // The layout outlives the label, so a second entry finds it on the host and reuses it.
  if (!hote->layout()) {
    auto* l = new QVBoxLayout(hote);
    l->setContentsMargins(0, 0, 0, 0);
  }
  hote->layout()->addWidget(identiteProvisoire);
}

// Rebuilds the whole text from a copy of the record. Number 0 or a failed copy empties the label,
// so the previous teacher's details do not stay on screen.
void ActualiserProvisoire(std::uint32_t professeur) {
  if (!identiteProvisoire) return;
  TProfesseur p{};
  if (professeur == 0 || !WinProfesseur::Unite().CopierArticle(professeur, &p)) {
    identiteProvisoire->clear();
    return;
  }
  std::string t = WinProfesseur::CiviliteProfesseur(professeur) + " " + p.Nom.str() + " " +
                  p.Prenom.str();
  // A date of 0 counts as not entered and drops the line, as an empty e-mail does below.
  if (p.DateNaissance > 0) {
    t += "\n" + Traduire("FicAffIdentiteProfesseurNaissance");
    TGardePosition garde(WinProfesseur::Unite());
    t += FormatDateTime("dd/mm/yyyy", p.DateNaissance);
  }
  if (!p.EMail.empty()) t += "\n" + Traduire("FicAffIdentiteProfesseurCourriel") + p.EMail.str();
  identiteProvisoire->setText(VersQString(t));
}

// The QPointer turns null when the label dies, which lets AttacherProvisoire build a new one.
// Deleting a null pointer does nothing.
void DetacherProvisoire() { delete identiteProvisoire.data(); }

}  // namespace

TFicheAffichageIdentiteProfesseur::TFicheAffichageIdentiteProfesseur(QWidget* parent)
    : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheAffichageIdentiteProfesseur"));
  setWindowTitle(VersQString(Traduire("FicAffIdentiteProfesseurTitre")));
  RemplacerInstance(FicAffIdentiteProfesseur::Fiche);
  PanelInfosProfesseur = new QWidget(this);
  PanelInfosProfesseur->setObjectName(QStringLiteral("PanelInfosProfesseur"));
  auto* v = new QVBoxLayout(PanelInfosProfesseur);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  PanelTitre = new TXeSkinPanelTitre(PanelInfosProfesseur);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->SetBoutonFermer(false);
  PanelTitre->setFixedHeight(22);
  v->addWidget(PanelTitre);
  PanelIdentiteProfesseur = new QWidget(PanelInfosProfesseur);
  PanelIdentiteProfesseur->setObjectName(QStringLiteral("PanelIdentiteProfesseur"));
  // With stretch 1000 against 1, the visible host takes nearly all the height; once it is hidden,
  // the spacer takes it instead.
  v->addWidget(PanelIdentiteProfesseur, 1000);
  v->addStretch(1);  // the title stays on top while the sheet is hidden
  DefinirPanneauPrincipal(PanelInfosProfesseur);
  resize(400, 500);
}

TFicheAffichageIdentiteProfesseur::~TFicheAffichageIdentiteProfesseur() {
  // Cleared only if it still points here, so the end of an older form does not lose a newer one.
  if (FicAffIdentiteProfesseur::Fiche == this) FicAffIdentiteProfesseur::Fiche = nullptr;
}

// Attaching comes first because ActualiserProvisoire returns at once when there is no label to
// fill.
void TFicheAffichageIdentiteProfesseur::Entrer() {
  namespace F = FicAffIdentiteProfesseur;
  if (F::Services.Attacher) F::Services.Attacher(PanelIdentiteProfesseur, false);
  else
    AttacherProvisoire(PanelIdentiteProfesseur, false);
  Actualiser(0);
}

void TFicheAffichageIdentiteProfesseur::Sortir() {
  namespace F = FicAffIdentiteProfesseur;
  if (F::Services.Detacher) F::Services.Detacher();
  else
    DetacherProvisoire();
  professeur_ = 0;
}

// The mode is ignored: each refresh reads the selection again and redoes visibility, caption and
// content from it.
void TFicheAffichageIdentiteProfesseur::Actualiser(std::int32_t) {
  namespace F = FicAffIdentiteProfesseur;
  professeur_ = F::ProfesseurSelectionne();
  PanelIdentiteProfesseur->setVisible(professeur_ != 0);
  PanelTitre->SetCaption(
      professeur_ != 0
          ? TitreAvecRessource(WinProfesseur::LibelleProfesseur(professeur_, 2), 1, std::string())
          : TitreAffichage());
  if (F::Services.Actualiser) F::Services.Actualiser(professeur_);
  else
    ActualiserProvisoire(professeur_);
}

std::int32_t TFicheAffichageIdentiteProfesseur::GetTailleNecessaire(
    const TypeTailleAffichage& taille) {
  // Out-of-range indexes take the nearest end: 0 gives 300, 3 gives 340 and 9 gives 420.
  return LargeursIdentiteProfesseur[static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1)];
}

namespace FicAffIdentiteProfesseur {

// Collects the selection into a temporary list, then takes the first number that still exists in
// the teachers table. With 4, 9 and 12 in the list and no record 4, the result is 9.
std::uint32_t ProfesseurSelectionne() {
  // The teachers list's items are its teachers unless the kind converts them.
  const TypeInfosListe& infos = WinAffichage::InfosListe(2);
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  if (infos.ElementVersRessource)
    WinAffichage::RessourcesDeLaSelection(2, liste);
  else
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i)
      Traces::InsererTrie(infos.Selection.Valeur(i), liste);
  std::uint32_t p = 0;
  for (std::uint32_t i = 1; i <= liste.Nombre && p == 0; ++i)
    if (WinProfesseur::Unite().Existe(liste.Valeur(i))) p = liste.Valeur(i);
  // The list is released on the single way out; an earlier return added above would skip this.
  Traces::LibererListe(liste);
  return p;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesIdentiteProfesseur);
  Crochets::Declarer("FicAffIdentiteProfesseur::Services", "zem_ui_groups_ecrans", Services,
                     {
                         ZEM_CROCHET(TServices, Attacher, "FicAffInfosProfesseurIdent"),
                         ZEM_CROCHET(TServices, Actualiser, "FicAffInfosProfesseurIdent"),
                         ZEM_CROCHET(TServices, Detacher, "FicAffInfosProfesseurIdent"),
                     });
  WinArborescenceZEM::EnregistrerFiche(
      "ZEM", "PROF", "LISTE",
      {"TFicheAffichageIdentiteProfesseur", [] { return new TFicheAffichageIdentiteProfesseur; }});
}

void Finaliser() {
  delete Fiche;
  Fiche = nullptr;
  // Drops the callbacks as well, so nothing they captured is kept after the shutdown.
  Services = {};
}

}  // namespace FicAffIdentiteProfesseur
}  // namespace zem
