/*
 * Shows the groups or the classes of one forecast structure in a window and writes each choice at
 * once into the relation behind its row. OuvrirDisciplinesStructure makes the dialog and its
 * frame, then Initialiser sets Structure and ParGroupe, which the row count, the links and the
 * texts all depend on. The list holds no text of its own: its drawing callbacks find the frame
 * through ObjetAssocie and read the relation at each paint. An edit goes from a callback to a
 * selection pop-up, then to a Choisir method that checks, writes, signals the base as modified and
 * has the list redrawn.
 */
#include "forecast/ui/FicDisciplinesStructurePRV.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>

#include <algorithm>
#include <string>

#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/forecast/WinStructurePRV.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/FicNiveauxStructurePRV.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace LiensDiscFiche = WinRelationDisciplineStructurePRV;

// The space that ends "Groupe " and "Classe " counts: TexteIndice puts the row number straight
// after it, giving "Groupe 3".
const Traduction::TTexte TextesDisciplinesStructure[] = {
    {"FicDisciplinesStructurePRVDisciplineStructure", "Disciplines de la structure"},
    {"FicDisciplinesStructurePRVModifierPourGroupes", "Modifier la discipline de tous les groupes"},
    {"FicDisciplinesStructurePRVModifierPourClasses", "Modifier la discipline de toutes les classes"},
    {"FicDisciplinesStructurePRVGroupe", "Groupe "},
    {"FicDisciplinesStructurePRVClasse", "Classe "},
    {"FicDisciplinesStructurePRVDiscipline", "Discipline"},
    {"FicDisciplinesStructurePRVClasses", "Classes"},
    {"FicDisciplinesStructurePRVFermer", "Fermer"},
};

// The cast is unchecked, so the list must be tied to this frame and to no other kind of object;
// Initialiser does so before it adds the columns. A null association stays null, and the callbacks
// test for it.
TFrameDisciplinesStructurePRV* CadreDisciplines(const TZemCustomList& l) {
  return static_cast<TFrameDisciplinesStructurePRV*>(l.ObjetAssocie);
}

// Removes spaces at the end only; a text made of spaces becomes empty. The column title uses it to
// turn "Groupe " into "Groupe".
std::string Rogne(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

}  // namespace

TFrameDisciplinesStructurePRV::TFrameDisciplinesStructurePRV(QWidget* parent) : TXeSkinFrame(parent) {}

bool TFrameDisciplinesStructurePRV::ChargerRessource() {
  PanelAffectationToutesStructures = new QWidget(Contenu());
  PanelAffectationToutesStructures->setObjectName(QStringLiteral("PanelAffectationToutesStructures"));
  BtnModifierDiscipline = new TXebsSkinButton(PanelAffectationToutesStructures);
  BtnModifierDiscipline->setObjectName(QStringLiteral("BtnModifierDiscipline"));
  // A pop-up closed without a choice returns false, so the 0 in d is never written to the rows.
  QObject::connect(BtnModifierDiscipline, &QAbstractButton::clicked, this, [this] {
    std::uint32_t d = 0;
    if (FicDetailMEF::ChoisirUneDiscipline(BtnModifierDiscipline, d)) ModifierToutes(d);
  });
  ListeDisciplines = new TXeSkinListe(Contenu());
  ListeDisciplines->setObjectName(QStringLiteral("ListeDisciplines"));
  ListeDisciplines->SetXeSkinData(Habillage(1));
  return true;
}

int TFrameDisciplinesStructurePRV::NombreLignes() const {
  // The member pointer picks which counter of the structure is read. The count is capped at 9999
  // while still unsigned, so the conversion to int can't overflow.
  const std::uint32_t n = WinStructurePRV::Unite().Valeur(
      Structure, ParGroupe ? &TStructurePRV::NombreGroupes : &TStructurePRV::NombreClasses);
  return static_cast<int>(std::min<std::uint32_t>(n, 9999));
}

// Rows count from 1, and the kind of link follows ParGroupe. Row 0 or a negative row gives 0
// without a search, which keeps the conversion to unsigned from making a huge row number; callers
// take 0 as no link.
std::uint32_t TFrameDisciplinesStructurePRV::Lien(int ligne) const {
  return ligne >= 1 ? LiensDiscFiche::LienDeLaStructurePRV(Structure, ParGroupe ? LiensDiscFiche::GenreGroupe : LiensDiscFiche::GenreClasse,
                                               static_cast<std::uint32_t>(ligne))
                    : 0;
}

std::string TFrameDisciplinesStructurePRV::TexteIndice(int ligne) const {
  const std::uint32_t lien = Lien(ligne);
  const std::uint32_t classe = lien ? LiensDiscFiche::Unite().Valeur(lien, &TRelationDisciplineStructurePRV::Classe) : 0;
  // A class is named when its number is above the default one and it still exists in the base.
  // Otherwise the row falls back on its rank, such as "Classe 2"; group rows take the rank in
  // every case.
  if (!ParGroupe && classe > WinClasse::NumeroClasseParDefaut() && WinClasse::Unite().Existe(classe))
    return WinClasse::Unite().Valeur(classe, &TClasse::Nom);
  std::string t = Traduire(ParGroupe ? "FicDisciplinesStructurePRVGroupe" : "FicDisciplinesStructurePRVClasse");
  t += std::to_string(ligne);
  return t;
}

std::string TFrameDisciplinesStructurePRV::TexteDiscipline(int ligne) const {
  const std::uint32_t lien = Lien(ligne);
  const std::uint32_t d = lien ? LiensDiscFiche::Unite().Valeur(lien, &TRelationDisciplineStructurePRV::Discipline) : 0;
  // A missing link and the default discipline both give an empty cell.
  return d > WinDiscipline::NumeroDisciplineParDefaut() ? Rogne(WinDiscipline::NomEtLibelleDiscipline(d, " "))
                                                        : std::string();
}

bool TFrameDisciplinesStructurePRV::ChoisirClasse(int ligne, std::uint32_t classe) {
  const std::uint32_t lien = Lien(ligne);
  if (ParGroupe || lien == 0 || WinFichier::EnConsultation()) return false;
  // The available classes are asked for again here, so a class that isn't among them is refused
  // whatever the caller offered.
  const auto libres = LiensDiscFiche::ClassesDisponiblesPourStructurePRV(Structure);
  if (std::find(libres.begin(), libres.end(), classe) == libres.end()) return false;
  if (!LiensDiscFiche::ModifierClasseRelationDisciplineStructurePRV(lien, classe)) return false;
  // Reached after a successful write, so a refusal doesn't mark the base as modified. A redraw is
  // enough to show the new name, since the cells read their text when painted.
  WinFichier::SignalerBaseModifiee();
  ListeDisciplines->Invalider();
  return true;
}

bool TFrameDisciplinesStructurePRV::ChoisirDiscipline(int ligne, std::uint32_t discipline) {
  const std::uint32_t lien = Lien(ligne);
  // The link is tested first, so no value is read for link 0. Choosing the discipline already in
  // place returns false and leaves the base unmarked.
  if (lien == 0 || WinFichier::EnConsultation() ||
      LiensDiscFiche::Unite().Valeur(lien, &TRelationDisciplineStructurePRV::Discipline) == discipline ||
      !LiensDiscFiche::ModifierDisciplineRelationDisciplineStructurePRV(lien, discipline))
    return false;
  WinFichier::SignalerBaseModifiee();
  ListeDisciplines->Invalider();
  return true;
}

bool TFrameDisciplinesStructurePRV::ModifierToutes(std::uint32_t discipline) {
  // Consultation is tested before the call because the call itself writes. A result of 0 is taken
  // as nothing changed.
  if (WinFichier::EnConsultation() ||
      LiensDiscFiche::ModifierDisciplineLiensDuGenre(Structure, ParGroupe ? LiensDiscFiche::GenreGroupe : LiensDiscFiche::GenreClasse, discipline) == 0)
    return false;
  WinFichier::SignalerBaseModifiee();
  ListeDisciplines->Invalider();
  return true;
}

void TFrameDisciplinesStructurePRV::Initialiser(std::uint32_t structure, bool parGroupe) {
  Structure = structure;
  ParGroupe = parGroupe;
  const bool consultation = WinFichier::EnConsultation();
  BtnModifierDiscipline->SetCaption(Traduire(parGroupe ? "FicDisciplinesStructurePRVModifierPourGroupes"
                                                       : "FicDisciplinesStructurePRVModifierPourClasses"));
  TXeSkinListe& l = *ListeDisciplines;
  l.SetObjetAssocie(this);
  // Without this, a second call would add its two columns after the former ones.
  l.SupprimerColonnes();
  const TProcDessinColonne titre = [parGroupe](TZemCustomList& li, int col, int ligne, TListZemDrawState,
                                               const QRect& r) {
    // The callback draws the title row and leaves the others to the content callbacks.
    if (ligne != 0) return;
    TCanevas& cv = li.Canvas();
    QFont f = cv.Police;
    f.setBold(true);
    cv.Police = f;
    std::string t = col == 0 ? Rogne(Traduire(parGroupe ? "FicDisciplinesStructurePRVGroupe"
                                                         : "FicDisciplinesStructurePRVClasse"))
                             : Traduire("FicDisciplinesStructurePRVDiscipline");
    cv.EcrireTexteCellule(r, 2, 2, t, DT_CENTER);
    // The canvas belongs to the list, so bold left on would carry over to the cells drawn next.
    f.setBold(false);
    cv.Police = f;
  };
  // The two flags are captured by value because the list keeps the callback after Initialiser has
  // returned.
  const TProcDessinColonne indice = [consultation, parGroupe](TZemCustomList& li, int, int ligne,
                                                              TListZemDrawState etat, const QRect& r) {
    const TFrameDisciplinesStructurePRV* c = CadreDisciplines(li);
    if (!c) return;
    TCanevas& cv = li.Canvas();
    // The background is changed for unselected group rows alone, so a selected row keeps its
    // highlight.
    if (parGroupe && !etat.Contient(gdSelected))
      cv.CouleurPinceau = consultation ? clWhite : TXeSkinListe::CouleurSecondaire(&li);
    cv.CouleurPolice = clBlack;
    // Turns a grid row into a data row counted from 1: with two fixed rows, grid row 2 gives 1 and
    // grid row 5 gives 4.
    cv.EcrireTexteCellule(r, 2, 2, c->TexteIndice(ligne - li.FixedRows() + 1), DT_LEFT);
  };
  const TProcDessinColonne discipline = [](TZemCustomList& li, int, int ligne, TListZemDrawState,
                                           const QRect& r) {
    if (const TFrameDisciplinesStructurePRV* c = CadreDisciplines(li))
      li.Canvas().EcrireTexteCellule(r, 2, 2, c->TexteDiscipline(ligne - li.FixedRows() + 1), DT_LEFT);
  };
  const TProcEditionColonne choisirClasse = [](TZemCustomList& li, int, int ligne, bool& continuer,
                                               TypeToucheDeValidation&) {
    // Set before the tests, so the list gets the same answer on each way out.
    continuer = false;
    TFrameDisciplinesStructurePRV* c = CadreDisciplines(li);
    if (!c || WinFichier::EnConsultation()) return;
    std::vector<std::pair<std::string, std::uint32_t>> choix;
    for (const std::uint32_t k : LiensDiscFiche::ClassesDisponiblesPourStructurePRV(c->Structure))
      choix.emplace_back(WinClasse::Unite().Valeur(k, &TClasse::Nom), k);
    std::uint32_t classe = 0;
    // With no class available, no pop-up is opened.
    if (!choix.empty() &&
        FicDetailMEF::ChoisirUnElement(&li, Traduire("FicDisciplinesStructurePRVClasses"), choix, classe))
      c->ChoisirClasse(ligne - li.FixedRows() + 1, classe);
  };
  const TProcEditionColonne choisirDiscipline = [](TZemCustomList& li, int, int ligne, bool& continuer,
                                                   TypeToucheDeValidation&) {
    continuer = false;
    TFrameDisciplinesStructurePRV* c = CadreDisciplines(li);
    std::uint32_t d = 0;
    // Consultation is tested before the pop-up opens, so the user isn't asked for a choice that
    // would be refused.
    if (c && !WinFichier::EnConsultation() && FicDetailMEF::ChoisirUneDiscipline(&li, d))
      c->ChoisirDiscipline(ligne - li.FixedRows() + 1, d);
  };
  // Group rows get an empty edit callback since a group stands for no class; ChoisirClasse refuses
  // them as well.
  l.AjouterColonne("1", 90, titre, {}, indice, parGroupe ? TProcEditionColonne{} : choisirClasse, "");
  l.AjouterColonne("2", 180, titre, {}, discipline, choisirDiscipline, "");
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecModification);
  l.SetZemOptions(o);
  const int n = NombreLignes();
  FicNiveauxStructurePRV::PreparerListe(l, n);
  // With a single row the button would do no more than the discipline cell, so it is left out.
  const bool avecBouton = !consultation && n > 1;
  PanelAffectationToutesStructures->setVisible(avecBouton);
  // Ten rows at most, then the list scrolls.
  const int hauteurListe = n > 10 ? 11 * 19 + 11 : l.HauteurNecessaire();
  const int largeurListe = l.LargeurNecessaire() + 2;
  // Without the button its band has no height, and the list starts at 1 instead of 34.
  const int hBouton = avecBouton ? 33 : 0;
  PanelAffectationToutesStructures->setGeometry(1, 1, largeurListe + 20, hBouton);
  BtnModifierDiscipline->setGeometry(10, 4, largeurListe, 25);
  l.setGeometry(10, hBouton + 1, largeurListe, hauteurListe);
  // With the button and more than ten rows, the list is 11 * 19 + 11 = 220 high and the content 33
  // + 220 + 6 = 259. The frame then takes the same size, which must be set before the dialog is
  // fitted to it.
  Contenu()->resize(largeurListe + 22, hBouton + hauteurListe + 6);
  resize(Contenu()->size());
}

namespace FicDisciplinesStructurePRV {

void OuvrirDisciplinesStructure(std::uint32_t structure, bool parGroupe, const QPoint& point) {
  if (!WinStructurePRV::Unite().Existe(structure)) return;
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel}, Traduire("FicDisciplinesStructurePRVDisciplineStructure"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameDisciplinesStructurePRV>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheDisciplinesStructurePRV"));
  auto* cadre = dynamic_cast<TFrameDisciplinesStructurePRV*>(d.Cadre());
  if (!cadre) return;
  cadre->Initialiser(structure, parGroupe);
  d.AjusterTailleAuCadre();
  // The choices are already written when this button is pressed, so it is labelled as closing and
  // undoes nothing.
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicDisciplinesStructurePRVFermer"));
  // A null point, which for QPoint means 0,0, leaves the dialog's position alone.
  if (!point.isNull()) {
    // Left of the point, kept on the screen.
    int haut = point.y() - 40;
    // Keeps 40 pixels free below the window: with 1000 available and a height of 300, the top is
    // at most 660.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      haut = std::min(haut, ecran->availableGeometry().height() - d.height() - 40);
    // For a window 280 wide, a point at x 500 gives 210, while one at x 100 would give -190 and is
    // brought back to 10.
    d.move(std::max(point.x() - d.width() - 10, 10), std::max(haut, 0));
  }
  d.Executer();
}

void Initialiser() { Traduction::AjouterTextes(TextesDisciplinesStructure); }

}  // namespace FicDisciplinesStructurePRV
}  // namespace zem
