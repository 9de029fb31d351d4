#include "ui/grids/FicPermutationCours.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>

#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinCompactageCours.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/Blocs.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPermutations.h"
#include "ui/grids/WinLegendeDiagnostic.h"
#include "ui/grids/WinMulti.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicPermutationCours[] = {
    {"FicPermutationCoursTitre", "Permutation de cours"},
    {"FicPermutationCoursPermuter", "Permuter"},
    {"FicPermutationCoursAnnuler", "Annuler"},
    {"FicPermutationCoursCoursAPermuter", "Cours à permuter"},
    {"FicPermutationCoursCoursPermutableSel", "Cours permutable sélectionné"},
    {"FicPermutationCoursAucun", "<aucun>"},
};

using Traduction::Traduire;

constexpr int Largeur = 420, HauteurListe = 150;
constexpr std::uint32_t Rouge = 0x0000FF;

QColor Couleur(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// The subject and resource lines of a course, from what hinders it.
void Remplir(QTreeWidget* liste, std::uint32_t cours,
             const std::vector<TPlacementManuel::TLigneRaisons>& lignes) {
  liste->clear();
  TCours c{};
  if (cours == 0 || !Blocs::CopierCours(cours, c)) return;
  const auto ligne = [&](const std::string& nom, std::uint32_t couleurNom,
                         std::uint32_t couleurMarques) {
    auto* item = new QTreeWidgetItem(liste);
    item->setText(0, VersQString(nom.empty() ? Traduire("FicPermutationCoursAucun") : nom));
    if (couleurNom != 0) item->setForeground(0, Couleur(couleurNom));
    if (couleurMarques != 0) item->setBackground(1, Couleur(couleurMarques));
  };
  TRaisons duCours = 0;
  for (const auto& l : lignes)
    if (l.Genre == TPlacementManuel::LigneDuCours) duCours |= l.Raisons;
  const std::string matiere =
      WinMatiere::Unite().Handle() ? WinMatiere::LibelleMatiere(c.Matiere) : std::string();
  ligne(matiere, (duCours & (WinGrill::PlageRaisons(14, 19) | WinGrill::PlageRaisons(21, 28))) != 0 ? Rouge : 0,
        FicPermutationCours::CouleurRaisonsMatiere(duCours));
  for (const auto& l : lignes) {
    if (l.Genre == TPlacementManuel::LigneDuCours) continue;
    ligne(WinMulti::NomRessource(l.Genre, l.Ressource),
          FicPermutationCours::RessourceGenante(l.Raisons) ? Rouge : 0,
          FicPermutationCours::CouleurRaisonsRessource(l.Raisons));
  }
}

QTreeWidget* Liste(QWidget* parent, const char* nom, int y) {
  auto* l = new QTreeWidget(parent);
  l->setObjectName(QLatin1String(nom));
  l->setColumnCount(2);
  l->setHeaderHidden(true);
  l->setRootIsDecorated(false);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setGeometry(8, y, Largeur - 16, HauteurListe);
  l->header()->resizeSection(0, Largeur - 16 - 40);
  l->header()->resizeSection(1, 30);
  return l;
}

}  // namespace

TFichePermutationCours::TFichePermutationCours(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("FichePermutationCours"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicPermutationCoursTitre"));
  QWidget* c = Client();
  PanelTitreCoursAPermuter = Label(c, "PanelTitreCoursAPermuter",
                                   Traduire("FicPermutationCoursCoursAPermuter"),
                                   QRect(8, 6, Largeur - 16, 20));
  MultiListesCoursAPermuter = Liste(c, "MultiListesCoursAPermuter", 28);
  PanelTitreCoursPermutable = Label(c, "PanelTitreCoursPermutable",
                                    Traduire("FicPermutationCoursCoursPermutableSel"),
                                    QRect(8, 34 + HauteurListe, Largeur - 16, 20));
  MultiListesCoursPermutable = Liste(c, "MultiListesCoursPermutable", 56 + HauteurListe);
  const int y = 64 + 2 * HauteurListe;
  ButtonPermuter = Bouton(c, "ButtonPermuter", Traduire("FicPermutationCoursPermuter"), 0,
                          QRect(Largeur - 95 - 5, y, 95, 25));
  ButtonAnnuler = Bouton(c, "ButtonAnnuler", Traduire("FicPermutationCoursAnnuler"), 0,
                         QRect(Largeur - 2 * 95 - 10, y, 95, 25));
  connect(ButtonPermuter, &QPushButton::clicked, this, [this] { ButtonPermuterClick(); });
  connect(ButtonAnnuler, &QPushButton::clicked, this, [this] { ButtonAnnulerClick(); });
  SetClientSize(Largeur, y + 35);
}

TFichePermutationCours::~TFichePermutationCours() {
  if (FicPermutationCours::FichePermutationCours == this) {
    FicPermutationCours::FichePermutationCours = nullptr;
    FicPermutationCours::PermutationOuverte = false;
  }
}

void TFichePermutationCours::DefinirCoursAPermuter(std::uint32_t cours) { CoursAPermuter = cours; }

void TFichePermutationCours::DefinirCoursPermutable(std::uint32_t cours) {
  CoursPermutable = cours;
  EnCalcul = true;
  WinGrill::Affichages.PermutationEnPreparation = true;
  {
    TGardePosition garde(WinCours::Unite());
    TPlacementManuel moteur;
    if (!moteur.RaisonsPermutation(CoursAPermuter, CoursPermutable, diagnosticAPermuter_,
                                   diagnosticPermutable_)) {
      diagnosticAPermuter_.clear();
      diagnosticPermutable_.clear();
    }
  }
  WinGrill::Affichages.PermutationEnPreparation = false;
  EnCalcul = false;
  Actualiser();
}

void TFichePermutationCours::Actualiser() {
  Remplir(MultiListesCoursAPermuter, CoursAPermuter, diagnosticAPermuter_);
  Remplir(MultiListesCoursPermutable, CoursPermutable, diagnosticPermutable_);
}

namespace {

// The courses of a swap ended selected on the grids and the sheet shown
// again for them, as a click on their blocks would.
void SelectionnerApresPermutation(std::vector<std::uint32_t> cours) {
  cours.erase(std::remove(cours.begin(), cours.end(), 0u), cours.end());
  std::sort(cours.begin(), cours.end());
  if (cours.empty()) return;
  WinGrill::SelectionnerCoursDansListe(cours);
}

}  // namespace

void TFichePermutationCours::ButtonAnnulerClick() {
  const std::uint32_t source = CoursAPermuter;
  FicPermutationCours::TerminerPermutation(false, true);
  SelectionnerApresPermutation({source});
}

void TFichePermutationCours::ButtonPermuterClick() {
  const std::uint32_t source = CoursAPermuter, cible = CoursPermutable;
  if (!WinGrill::PermuterCours(source, cible)) return;
  FicPermutationCours::TerminerPermutation(false, true);
  SelectionnerApresPermutation({source, cible});
}

namespace FicPermutationCours {

void OuvrirPermutation(std::uint32_t source, std::uint32_t cible) {
  if (!FichePermutationCours) FichePermutationCours = new TFichePermutationCours(nullptr);
  TFichePermutationCours& f = *FichePermutationCours;
  const bool ouverte = PermutationOuverte;
  if (!PermutationOuverte || f.CoursAPermuter != source) f.DefinirCoursAPermuter(source);
  PermutationOuverte = true;
  f.DefinirCoursPermutable(cible);
  if (!ouverte) {
    // In the course sheet's place: at its corner, the sheet hidden.
    int x = 0, y = 0;
    if (WinRubri::Fiche.Coin && WinRubri::Fiche.Coin(x, y)) f.move(x, y);
    WinRubri::MasquerFicheCours();
  }
  f.show();
}

void TerminerPermutation(bool Toujours, bool) {
  if (!Toujours && !PermutationOuverte) return;
  if (FichePermutationCours) {
    FichePermutationCours->hide();
    FichePermutationCours->deleteLater();
    FichePermutationCours = nullptr;
  }
  PermutationOuverte = false;
  // The source and the courses that could swap with it may have been split
  // on their weeks while the swap was looked for: merged back once it ends.
  std::vector<std::uint32_t> aCompacter;
  const std::vector<TModeleGrilleZoom*>& grilles = WinGrill::GrillesOuvertes();
  const std::uint32_t source = grilles.empty() ? 0 : grilles.front()->NumeroCoursSourcePermutation();
  if (source != 0) {
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    WinRubri::AjouterCoursASelection(source, false, s, grilles.front()->Semaines());
    if (WinRubri::Fiche.Remplir) WinRubri::Fiche.Remplir(s);
    aCompacter.push_back(source);
  }
  for (TModeleGrilleZoom* g : grilles) {
    g->SetModeAffichageCoursPermutables(false);
    g->SetNumeroCoursSourcePermutation(0);
    g->SetNumeroCoursCiblePermutation(0);
  }
  const std::vector<std::uint32_t>& candidats = WinGrill::CandidatsPermutation();
  aCompacter.insert(aCompacter.end(), candidats.begin(), candidats.end());
  WinGrill::OublierCandidatsPermutation();
  if (!aCompacter.empty()) WinCompactageCours::CompacterCours(aCompacter);
  for (TModeleGrilleZoom* g : WinGrill::GrillesOuvertes()) g->RedessinerBlocs();
}

std::uint32_t CouleurRaisonsRessource(TRaisons r) { return WinLegendeDiagnostic::CouleurRaisonsRessource(r); }
std::uint32_t CouleurRaisonsMatiere(TRaisons r) { return WinLegendeDiagnostic::CouleurRaisonsMatiere(r); }

bool RessourceGenante(TRaisons r) { return (r & WinGrill::PlageRaisons(47, 49)) != 0; }

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPermutationCours);
  PermutationOuverte = false;
}

void Finaliser() {
  delete FichePermutationCours;
  FichePermutationCours = nullptr;
  PermutationOuverte = false;
}

}  // namespace FicPermutationCours
}  // namespace zem
