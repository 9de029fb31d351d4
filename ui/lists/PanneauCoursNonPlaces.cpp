/*
 * Splits a zone between a list and a folding tab beneath it, and docks the window of courses not
 * placed in that tab. Demander takes the window, Suivre points it at a resource, Disposer lays out
 * list and tab from the window's count, and Retirer gives the window back. The unfolded state is
 * kept outside the panels, in PagesDepliees, so it outlasts them. When the tab folds or unfolds,
 * Bascule stores the new state and asks the owner for a new layout through SurDisposition.
 */
#include "ui/lists/PanneauCoursNonPlaces.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Traduction.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/skin/XebsSkinPageControl.h"

namespace zem {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicCrsNPAucunCoursNonPlaces", "Aucun cours non placé"},
};

// The height of the unfolded tab, and the room kept above it.
constexpr int HauteurDepliee = 220;
constexpr int Marge = 20;

}  // namespace

namespace PanneauCoursNonPlaces {

// A null display is accepted: options 8 alone gives true, options 4 with no display gives false.
bool Demande(const TAffichageZEM* affichage, std::uint16_t options) {
  // The displays' definitions carry no option word yet: the timetable
  // displays, where courses are placed by hand, ask for the tab.
  return (options & 8) != 0 ||
         (affichage && affichage->Type && affichage->Type->Nom == "AffichageEmploiDuTemps");
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  PagesDepliees.fill(false);
}

}  // namespace PanneauCoursNonPlaces

namespace P = PanneauCoursNonPlaces;

TPanneauOngletNonPlaces::TPanneauOngletNonPlaces(QWidget* parent, bool* deplie,
                                                 std::string cleNombre, std::string separateur,
                                                 std::string cleAucun)
    : QWidget(parent),
      deplie_(deplie),
      cleNombre_(std::move(cleNombre)),
      separateur_(std::move(separateur)),
      cleAucun_(std::move(cleAucun)) {
  Page = new TXebsSkinPageControlPopup(this);
  Onglet = new TXebsSkinTabSheet(Page, std::string());
  Page->SetHauteurDepliee(HauteurDepliee);
  Page->OnBascule = [this](TXebsSkinPageControlPopup&) { Bascule(); };
  // Stays hidden until DisposerDans is called with present true.
  hide();
}

void TPanneauOngletNonPlaces::DisposerDans(QWidget& liste, const QRect& zone, bool present,
                                           std::int32_t nombre) {
  const int largeur = std::max(zone.width(), 0), hauteur = std::max(zone.height(), 0);
  if (!present) {
    hide();
    liste.setGeometry(zone.x(), zone.y(), largeur, hauteur);
    return;
  }
  show();
  // A count of 0 lays the tab out folded, even when the remembered state is unfolded.
  const bool deplie = nombre > 0 && *deplie_;
  Page->setEnabled(nombre > 0);
  if (Page->Deplie() != deplie) Page->SetDeplie(deplie);
  MettreAJourOnglet(nombre);
  // Read after SetDeplie, so that it is the height of the state just set.
  const int h = Page->HauteurCourante();
  // In a zone 500 high with a tab of 220, the list gets 500 - 220 - 20 = 260 and the panel the 240
  // below it. A zone under 240 leaves the list a height of 0, never a negative one.
  const int hauteurListe = std::max(hauteur - h - Marge, 0);
  liste.setGeometry(zone.x(), zone.y(), largeur, hauteurListe);
  setGeometry(zone.x(), zone.y() + hauteurListe, std::max(largeur - 1, 0), h + Marge);
  Page->setGeometry(2, 10, std::max(width() - 4, 0), std::max(height() - 10, 0));
}

void TPanneauOngletNonPlaces::Bascule() {
  // Nothing to do when the page already agrees with the memory; this also spares the owner a
  // needless layout.
  if (Page->Deplie() == *deplie_) return;
  *deplie_ = Page->Deplie();
  if (SurDisposition) SurDisposition();
}

void TPanneauOngletNonPlaces::MettreAJourOnglet(std::int32_t nombre) {
  if (nombre > 0) {
    std::string texte = Traduction::Traduire(cleNombre_);
    texte += separateur_;
    texte += std::to_string(nombre);
    Onglet->SetCaption(texte);
    Onglet->setEnabled(true);
  } else {
    Onglet->SetCaption(Traduction::Traduire(cleAucun_));
    Onglet->setEnabled(false);
  }
}

// The mask keeps the index within the 16 remembered flags, and Demander must use the same one. The
// base gets the flag's address, so panels of the same list kind share one state.
TPanneauCoursNonPlaces::TPanneauCoursNonPlaces(QWidget* parent, std::uint8_t genreListe)
    : TPanneauOngletNonPlaces(parent, &P::PagesDepliees[genreListe & 15], "FicCrsNPCoursNonPlaces",
                              " ", "FicCrsNPAucunCoursNonPlaces"),
      PageCoursNonPlaces(Page),
      TabCoursNonPlaces(Onglet),
      genreListe_(genreListe) {
  setObjectName(QStringLiteral("PanelCoursNonPlace"));
  PageCoursNonPlaces->setObjectName(QStringLiteral("PageCoursNonPlaces"));
  TabCoursNonPlaces->setObjectName(QStringLiteral("TabCoursNonPlaces"));
}

// The window's callback captures this panel, so it has to be detached before the panel goes.
TPanneauCoursNonPlaces::~TPanneauCoursNonPlaces() { Retirer(); }

// The kept pointer is compared with the current window before anyone uses it, so a stale one
// yields null without being dereferenced.
TFicheCrsNonPlaces* TPanneauCoursNonPlaces::CoursNonPlaces() const {
  return cours_ && FicCrsNP::Fiche() == cours_ ? cours_ : nullptr;
}

// Passing false does not undock the window: it stays until Retirer, while Disposer hides the tab.
void TPanneauCoursNonPlaces::Demander(bool demande) {
  demande_ = demande;
  if (demande_ && !CoursNonPlaces()) {
    cours_ = FicCrsNP::Incorporer(TabCoursNonPlaces);
    PageCoursNonPlaces->SetDeplie(P::PagesDepliees[genreListe_ & 15]);
    // A placement or an unplacement fills the window again: the tab's
    // count follows it, whatever filled it.
    if (cours_)
      cours_->SurNombreCours = [this](std::int32_t nombre) {
        if (demande_ && CoursNonPlaces()) MettreAJourOnglet(nombre);
      };
  }
}

void TPanneauCoursNonPlaces::Retirer() {
  // Another list may have docked the window since: it stays there.
  if (TFicheCrsNonPlaces* cours = CoursNonPlaces()) {
    cours->SurNombreCours = nullptr;
    FicCrsNP::Retirer();
  }
  cours_ = nullptr;
}

void TPanneauCoursNonPlaces::Disposer(QWidget& liste, int largeur, int hauteur) {
  TFicheCrsNonPlaces* cours = CoursNonPlaces();
  DisposerDans(liste, QRect(0, 0, largeur, hauteur), demande_ && cours,
               cours ? static_cast<std::int32_t>(cours->CoursListes.size()) : 0);
}

void TPanneauCoursNonPlaces::Suivre(std::uint8_t genre, std::uint32_t ressource, bool plusieurs) {
  TFicheCrsNonPlaces* cours = CoursNonPlaces();
  if (!cours) return;
  // The same resource is filled again rather than skipped, since its courses may have changed
  // meanwhile.
  if (cours->Ressource != ressource || cours->GenreRessource != genre)
    cours->Definir(genre, ressource);
  else
    cours->Remplir();
  cours->AfficherTitreMultiSelection(plusieurs);
}

}  // namespace zem
