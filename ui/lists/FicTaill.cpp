/*
 * Sizes the display panels and two partition lists from the current display size. Panels register
 * under a name, and DisposerPanneauxAffichages matches that name with a row of TablePanneaux to
 * place each one against the right edge of the display zone. Initialiser hooks
 * RedisposerAffichageCourant into the WinColon services, and Finaliser unhooks it and forgets the
 * panels and lists.
 */
#include "ui/lists/FicTaill.h"

#include <QWidget>

#include <algorithm>
#include <map>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "calendar/ecrans/FicParametre.h"
#include "ui/lists/WinColon.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::FicTaill {

namespace {

// Each row holds seven widths for sizes 1 to 7, the variant widths, the top, then the corrections
// to width and height. Empty variant widths count as zeros, so a panel whose Variante can answer
// true needs them filled.
constexpr std::array<TPanneau, 12> TablePanneaux{{
    {"TFormAffGrilleZem", {200, 285, 320, 380, 427, 474, 521}, {}, 26, 0, -5},
    {"TFicheAffGrilleZoom",
     {345, 465, 585, 655, 750, 845, 940},
     {345, 465, 585, 855, 1050, 1245, 1440},
     29,
     -1,
     -30},
    {"TFicheAffPlanning", {345, 465, 585, 855, 1050, 1245, 1440}, {}, 29, 0, -30},
    {"TFicheAffContrainteClasse", {315, 380, 400, 500, 560, 620, 680}, {}, 26, 0, -27},
    {"TFicheAffParties", {310, 310, 320, 470, 550, 550, 550}, {}, 26, 0, -27},
    {"TFicheAffCoursRessource",
     {300, 420, 490, 570, 645, 720, 795},
     {300, 500, 585, 650, 725, 800, 875},
     26,
     0,
     -26},
    {"TFicheAffEquipe", {190, 260, 300, 460, 560, 660, 760}, {}, 26, 0, -27},
    {"TFicheAffGroupe", {240, 310, 430, 585, 722, 859, 996}, {}, 27, 0, -28},
    {"TFicheAffGroupe.Second", {290, 500, 500, 580, 620, 660, 700}, {}, 25, 0, -26},
    {"TFicheAffRechercheSalleLibre", {345, 465, 585, 655, 750, 845, 940}, {}, 27, -6, -29},
    {"TFicheAffLiens", {310, 350, 400, 470, 530, 590, 650}, {}, 26, 0, -28},
    {"TFicheAffIndispoConseil", {200, 285, 320, 500, 607, 714, 821}, {}, 26, 0, -28},
}};

// The panel is not owned: it must be withdrawn with RetirerPanneau before it is destroyed, or the
// next layout would use a dangling pointer. Either function may be empty and is tested before
// being called.
struct TEnregistrement {
  QWidget* Panneau = nullptr;
  std::function<bool()> Variante;
  std::function<bool()> PleineZone;
};

std::map<std::string, TEnregistrement>& Enregistres() {
  static std::map<std::string, TEnregistrement> e;
  return e;
}

// Sizes outside 1 to 7 are clamped: 0 gives index 0 and 9 gives index 6.
std::size_t Indice(std::int32_t taille) {
  return static_cast<std::size_t>(std::clamp(taille, 1, 7) - 1);
}

// A list given the current size: font by the width size, first column,
// row height by the height size.
void AppliquerTaille(TXeSkinListe& liste, int decalagePremiere, bool autres) {
  const TypeTailleAffichage& t = WinAffichage::TailleCourante;
  const bool visible = liste.isVisible();
  liste.setVisible(false);
  QFont police = liste.font();
  // Qt requires a point size above zero, hence the floor of 1.
  police.setPointSize(std::max(t.TaillePolice, 1));
  liste.setFont(police);
  liste.GetCanvas().Police.setPointSize(std::max(t.TaillePolice, 1));
  const std::size_t i = Indice(t.IndiceLargeur);
  liste.SetLargeurColonne(1, LargeursPartitions[i] - decalagePremiere);
  if (autres) {
    liste.SetLargeurColonne(2, LargeursColonnesParties[i]);
    if (liste.NombreColonnes() > 2) liste.SetLargeurColonne(3, LargeursColonnesParties[i]);
  }
  liste.SetDefaultRowHeight(t.HauteurLigne);
  liste.setVisible(visible);
}

}  // namespace

void RedisposerAffichageCourant() {
  if (FicParametre::FicheParametresPrincipale) return;
  // Kind 4, the students' list, is among those that leave the layout as it is.
  switch (WinAffichage::GenreListeCourante()) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
      break;
    default:
      return;
  }
  if (TApplicationZem* a = TApplicationZem::Instance())
    if (TGroupesDeTravailZEM* g = a->GroupesDeTravail()) g->DisposerCompositionCourante();
}

void AppliquerTailleListePartitions() {
  if (ListePartitions) AppliquerTaille(*ListePartitions, 0, false);
}

void AppliquerTailleListeParties() {
  if (ListePartiesDivision) AppliquerTaille(*ListePartiesDivision, 20, true);
}

const std::array<TPanneau, 12>& Panneaux() { return TablePanneaux; }

void EnregistrerPanneau(const std::string& affichage, QWidget* panneau,
                        std::function<bool()> variante, std::function<bool()> pleineZone) {
  // Registering a name again replaces its previous entry.
  Enregistres()[affichage] = {panneau, std::move(variante), std::move(pleineZone)};
}

void RetirerPanneau(const std::string& affichage) { Enregistres().erase(affichage); }

// Reads the zone and the current size, so both must be up to date before the call. With W = 1000,
// H = 700 and width size 3, TFicheAffGrilleZoom without its variant takes 585: x = 415, y = 29,
// width 584, height 670.
void DisposerPanneauxAffichages() {
  const int W = WinAffichage::ZoneAffichageLargeur, H = WinAffichage::ZoneAffichageHauteur;
  const std::size_t i = Indice(WinAffichage::TailleCourante.IndiceLargeur);
  for (const TPanneau& p : TablePanneaux) {
    const auto it = Enregistres().find(p.Affichage);
    if (it == Enregistres().end() || !it->second.Panneau) continue;
    const TEnregistrement& e = it->second;
    if (e.PleineZone && e.PleineZone()) {
      e.Panneau->setGeometry(0, 5, W, H - 6);
      continue;
    }
    // A registered Variante decides alone; the list type is consulted for TFicheAffCoursRessource
    // when it registered none.
    bool variante = e.Variante && e.Variante();
    // The courses of a resource are wider for the teachers.
    if (!e.Variante && std::string_view(p.Affichage) == "TFicheAffCoursRessource")
      variante = WinAffichage::TypeListeAffichee == 1;
    const int w = variante ? p.LargeursVariante[i] : p.Largeurs[i];
    e.Panneau->setGeometry(W - w, p.Haut, w + p.AjoutLargeur, H + p.AjoutHauteur);
  }
}

void AjusterPanneau(QWidget*) {}

void Initialiser() { WinColon::Services.RedisposerAffichageCourant = &RedisposerAffichageCourant; }

void Finaliser() {
  WinColon::Services.RedisposerAffichageCourant = nullptr;
  Enregistres().clear();
  ListePartitions = ListePartiesDivision = nullptr;
}

}  // namespace zem::FicTaill
