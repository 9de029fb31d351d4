#include "ui/lists/PanneauCoursNonPlaces.h"

#include <algorithm>
#include <string>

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

TPanneauCoursNonPlaces::TPanneauCoursNonPlaces(QWidget* parent, std::uint8_t genreListe)
    : QWidget(parent), genreListe_(genreListe) {
  setObjectName(QStringLiteral("PanelCoursNonPlace"));
  PageCoursNonPlaces = new TXebsSkinPageControlPopup(this);
  PageCoursNonPlaces->setObjectName(QStringLiteral("PageCoursNonPlaces"));
  TabCoursNonPlaces = new TXebsSkinTabSheet(PageCoursNonPlaces, std::string());
  TabCoursNonPlaces->setObjectName(QStringLiteral("TabCoursNonPlaces"));
  PageCoursNonPlaces->SetHauteurDepliee(HauteurDepliee);
  PageCoursNonPlaces->OnBascule = [this](TXebsSkinPageControlPopup&) { Bascule(); };
  hide();
}

TPanneauCoursNonPlaces::~TPanneauCoursNonPlaces() { Retirer(); }

TFicheCrsNonPlaces* TPanneauCoursNonPlaces::CoursNonPlaces() const {
  return cours_ && FicCrsNP::Fiche() == cours_ ? cours_ : nullptr;
}

void TPanneauCoursNonPlaces::Demander(bool demande) {
  demande_ = demande;
  if (demande_ && !CoursNonPlaces()) {
    cours_ = FicCrsNP::Incorporer(TabCoursNonPlaces);
    PageCoursNonPlaces->SetDeplie(P::PagesDepliees[genreListe_ & 15]);
  }
}

void TPanneauCoursNonPlaces::Retirer() {
  // Another list may have docked the window since: it stays there.
  if (CoursNonPlaces()) FicCrsNP::Retirer();
  cours_ = nullptr;
}

void TPanneauCoursNonPlaces::Disposer(QWidget& liste, int largeur, int hauteur) {
  TFicheCrsNonPlaces* cours = CoursNonPlaces();
  if (!demande_ || !cours) {
    hide();
    liste.setGeometry(0, 0, std::max(largeur, 0), std::max(hauteur, 0));
    return;
  }
  show();
  const int n = static_cast<int>(cours->CoursListes.size());
  const bool deplie = n > 0 && P::PagesDepliees[genreListe_ & 15];
  PageCoursNonPlaces->setEnabled(n > 0);
  if (PageCoursNonPlaces->Deplie() != deplie) PageCoursNonPlaces->SetDeplie(deplie);
  MettreAJourOnglet(n);
  const int h = PageCoursNonPlaces->HauteurCourante();
  const int hauteurListe = std::max(hauteur - h - Marge, 0);
  liste.setGeometry(0, 0, std::max(largeur, 0), hauteurListe);
  setGeometry(0, hauteurListe, std::max(largeur - 1, 0), h + Marge);
  PageCoursNonPlaces->setGeometry(2, 10, std::max(width() - 4, 0), std::max(height() - 10, 0));
}

void TPanneauCoursNonPlaces::Bascule() {
  bool& deplie = P::PagesDepliees[genreListe_ & 15];
  if (PageCoursNonPlaces->Deplie() == deplie) return;
  deplie = PageCoursNonPlaces->Deplie();
  if (SurDisposition) SurDisposition();
}

void TPanneauCoursNonPlaces::MettreAJourOnglet(std::int32_t nombre) {
  if (nombre > 0) {
    TabCoursNonPlaces->SetCaption(Traduction::Traduire("FicCrsNPCoursNonPlaces") + " " +
                                  std::to_string(nombre));
    TabCoursNonPlaces->setEnabled(true);
  } else {
    TabCoursNonPlaces->SetCaption(Traduction::Traduire("FicCrsNPAucunCoursNonPlaces"));
    TabCoursNonPlaces->setEnabled(false);
  }
}

void TPanneauCoursNonPlaces::Suivre(std::uint8_t genre, std::uint32_t ressource, bool plusieurs) {
  TFicheCrsNonPlaces* cours = CoursNonPlaces();
  if (!cours) return;
  if (cours->Ressource != ressource || cours->GenreRessource != genre)
    cours->Definir(genre, ressource);
  else
    cours->Remplir();
  cours->AfficherTitreMultiSelection(plusieurs);
}

}  // namespace zem
