/*
 * Lets the user give the selected elements of the current list their sub-families, then sorts the
 * list where needed and refreshes it. EditerFamilleCellule and AffecterFamille both stop with a
 * message when the list's kind has no family; otherwise they set the two cell edges, which place
 * the window, and call Choisir. That builds the window, has Preparer read the selection and
 * compute Choix, then shows it. Clicks alter Choix only, and BtnValiderClick applies it.
 */
#include "ui/lists/FicChoixFamille.h"

#include <QMouseEvent>

#include <algorithm>
#include <iterator>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/VclForme.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace DChoixFamille {

using Traduction::Traduire;
namespace F = WinAffFamille;

// The message about a missing family is joined from two texts, the first and a plural, which is
// why the plurals carry the full stop. The titles for a single element are completed by its name
// in Preparer.
const Traduction::TTexte TextesChoixFamille[] = {
    {"FicChoixFamilleVousDevezCreer", "Vous devez d'abord créer une famille de"},
    {"FicChoixFamilleMatieresP", "matières."},
    {"FicChoixFamilleProfesseursP", "professeurs."},
    {"FicChoixFamilleGroupesP", "groupes."},
    {"FicChoixFamilleClassesP", "classes."},
    {"FicChoixFamilleSallesP", "salles."},
    {"FicChoixFamilleEleveP", "élèves."},
    {"FicChoixFamilleMatiere2P", "Familles de la matière"},
    {"FicChoixFamilleProfesseur2P", "Familles du professeur"},
    {"FicChoixFamilleClasse2P", "Familles de la classe"},
    {"FicChoixFamilleGroupe2P", "Familles du groupe"},
    {"FicChoixFamilleSalle2P", "Familles de la salle"},
    {"FicChoixFamilleEleve2P", "Familles de l'élève"},
    {"FicChoixFamilleMatieres", "Familles des matières sélectionnées"},
    {"FicChoixFamilleProfesseurs", "Familles des professeurs sélectionnés"},
    {"FicChoixFamilleClasses", "Familles des classes sélectionnées"},
    {"FicChoixFamilleEleves", "Familles des élèves sélectionnés"},
    {"FicChoixFamilleGroupes", "Familles des groupes sélectionnés"},
    {"FicChoixFamilleSalles", "Familles des salles sélectionnées"},
    {"FicChoixFamilleCours", "Familles des cours sélectionnés"},
    {"FicChoixFamilleAnnuler", "Annuler"},
    {"FicChoixFamilleValider", "Valider"},
    {"FicChoixFamilleConfirmerModifFamille",
     "Voulez-vous modifier les familles des éléments sélectionnés ?"},
};

// Column width and row height in pixels. Preparer counts one more for each, so a column takes 151
// and a row 21.
constexpr int Largeur = 150, Hauteur = 20;

// The edges of the last cell that opened the chooser, on the screen.
int gaucheCellule = 0, droiteCellule = 0;

// With un true the key is a title that expects a name after it. The default, which serves kind 7,
// has one title whatever the number of elements, so Preparer adds no name there.
const char* CleDuGenre(std::uint8_t genreListe, bool un) {
  switch (genreListe) {
    case 1:
      return un ? "FicChoixFamilleMatiere2P" : "FicChoixFamilleMatieres";
    case 2:
      return un ? "FicChoixFamilleProfesseur2P" : "FicChoixFamilleProfesseurs";
    case 3:
      return un ? "FicChoixFamilleClasse2P" : "FicChoixFamilleClasses";
    case 4:
      return un ? "FicChoixFamilleEleve2P" : "FicChoixFamilleEleves";
    case 5:
      return un ? "FicChoixFamilleGroupe2P" : "FicChoixFamilleGroupes";
    case 6:
      return un ? "FicChoixFamilleSalle2P" : "FicChoixFamilleSalles";
    default:
      return "FicChoixFamilleCours";
  }
}

// Kind 1 has no case of its own: it takes the default, like every kind not listed.
const char* ClePluriel(std::uint8_t genreListe) {
  switch (genreListe) {
    case 2:
      return "FicChoixFamilleProfesseursP";
    case 3:
      return "FicChoixFamilleClassesP";
    case 4:
      return "FicChoixFamilleEleveP";
    case 5:
      return "FicChoixFamilleGroupesP";
    case 6:
      return "FicChoixFamilleSallesP";
    default:
      return "FicChoixFamilleMatieresP";
  }
}

// The name of the one element selected in a list kind: a subject's label,
// a resource's name (of the class or part a row of the classes list stands
// for), a student's name and first names.
std::string NomElementSeul(std::uint8_t genreListe) {
  const TypeInfosListe& i = WinAffichage::InfosListe(genreListe);
  // Selection values are counted from 1, so an empty selection must leave before Valeur(1) is
  // read.
  if (i.Selection.Nombre == 0) return {};
  std::uint32_t numero = i.Selection.Valeur(1), genre = 0;
  switch (genreListe) {
    case 1:
      return std::string(WinMatiere::LibelleMatiere(numero));
    case 4:
      return WinEleve::NomPrenomEleve(numero);
    default: {
      // Without its list's translation, an item is the resource itself.
      static constexpr std::uint8_t GenreDeLaListe[] = {255, 255, 0, 2, 255, 1, 4};
      // The table is indexed by list kind and has entries 0 to 6, so kind 7 leaves here with an
      // empty name. Kind 3 gives resource kind 2 and kind 6 gives 4; kinds 1 and 4 were handled by
      // their own cases.
      if (genreListe >= std::size(GenreDeLaListe)) return {};
      genre = GenreDeLaListe[genreListe];
      // When the list has a translation, it rewrites both the number and the kind, overriding the
      // table. If it fails, the name is empty.
      if (i.ElementVersRessource && !i.ElementVersRessource(numero, numero, genre)) return {};
      return WinAffRessource::NomRessource(static_cast<std::uint8_t>(genre), numero, 0, 0);
    }
  }
}

QPixmap Coche(const char* nom) {
  return QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom));
}

}  // namespace DChoixFamille

using namespace DChoixFamille;

// Makes only what does not depend on the selection. The columns, caption, size and position come
// from Preparer, which must be called before ShowModal.
TFicheChoixFamille::TFicheChoixFamille(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheChoixFamille"));
  SetXeSkinData(Habillage(0));
  QWidget* c = Client();
  ListeFamille = new TXeSkinListe(c);
  ListeFamille->setObjectName(QStringLiteral("ListeFamille"));
  TZemOptions o = ListeFamille->GetZemOptions();
  o.Inclure(SansSelection);
  ListeFamille->SetZemOptions(o);
  ListeFamille->SetFixedRows(1);
  ListeFamille->SetFixedCols(0);
  ListeFamille->SetDefaultRowHeight(Hauteur);
  BtnValider = new TXebsSkinButton(c);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Traduire("FicChoixFamilleValider"));
  BtnAnnuler = new TXebsSkinButton(c);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Traduire("FicChoixFamilleAnnuler"));
  QObject::connect(BtnValider, &QAbstractButton::clicked, this, [this] { BtnValiderClick(); });
  QObject::connect(BtnAnnuler, &QAbstractButton::clicked, this,
                   [this] { SetModalResult(mrCancel); });
  // Row 0 holds the family names and is ignored. Below it the row number is the sub-family rank
  // itself, with no shift, while the column counts families from 0.
  ListeFamille->OnMouseUp = [this](TZemCustomList&, Qt::MouseButton, TShiftState, int x, int y) {
    TInfosDessinListe infos;
    ListeFamille->CalculerInfosDessin(infos);
    TListCoord cellule{-1, -1};
    ListeFamille->CelluleEnPoint(x, y, cellule, infos);
    if (cellule.X < 0 || cellule.Y < 1) return;
    CliquerCellule(cellule.X, cellule.Y);
  };
}

// Reads the selection first, since the caption and Choix both depend on it, and sizes the window
// last, from the columns and rows found.
void TFicheChoixFamille::Preparer() {
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  elements_ = FicChoixFamille::ElementsSelectionnes();
  // The caption: the element's name, or the kind's plural.
  std::string titre = Traduire(CleDuGenre(genreListe, elements_.size() == 1));
  if (elements_.size() == 1 && genreListe != 7) titre += ' ' + NomElementSeul(genreListe);
  SetCaption(titre);
  Choix.Calculer(F::GenreFamilleDuGenreAffichage(genreListe), elements_);
  TXeSkinListe& l = *ListeFamille;
  // Drops earlier columns, so a second call does not add to them.
  l.SupprimerColonnes();
  const std::uint32_t affichee = F::FamilleAffichee();
  for (std::uint32_t c = 0; c < Choix.NombreFamilles(); ++c) {
    const std::uint32_t famille = Choix.Famille(c);
    // The procedures run at painting time, after this loop has ended, so they capture the column
    // and family by value.
    l.AjouterColonne(
        std::to_string(c + 1), Largeur,
        [famille, affichee](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          // Both colours are kept and put back, so the highlight of the displayed family does not
          // spill into what is drawn next.
          const TColor avantFond = cv.CouleurPinceau, avantTexte = cv.CouleurPolice;
          if (famille == affichee) {
            cv.CouleurPinceau = TXeSkinListe::JeuxCouleursDeListe(&li).Couleurs[5];
            cv.CouleurPolice = clWhite;
          }
          cv.EcrireTexteCellule(r, 2, 1, std::string(WinFamille::NomFamille(famille)), DT_LEFT);
          cv.CouleurPinceau = avantFond;
          cv.CouleurPolice = avantTexte;
        },
        nullptr,
        [this, c, famille](TZemCustomList& li, int, int ligne, TListZemDrawState,
                           const QRect& r) {
          TCanevas& cv = li.Canvas();
          // Order matters: white ground, then tick, then the name written without a ground and 20
          // pixels to the right, so nothing covers the tick.
          cv.CouleurPinceau = clWhite;
          cv.RemplirRect(r);
          const std::uint32_t rang = static_cast<std::uint32_t>(ligne);
          // Green for all the selected elements, grey for some; for the remaining state no picture
          // is drawn.
          const F::TEtatSousFamille e = Choix.Etat(c, rang);
          if (e == F::TEtatSousFamille::Tous) cv.DessinerImage(r.topLeft(), Coche("CocheVerte"));
          if (e == F::TEtatSousFamille::Certains)
            cv.DessinerImage(r.topLeft(), Coche("CocheGrise"));
          std::string nom;
          // All columns share one row count, so a family with 3 sub-families leaves its cells
          // blank from row 4 on.
          if (rang <= Choix.NombreSousFamilles(c)) {
            // The name is read from the current record, so the move to the rank has to succeed
            // first. The guard is taken before that move and ends with this block, once nom holds
            // its own copy.
            TGardePosition g(WinSousFamille::Unite());
            if (WinSousFamille::AllerALaSousFamilleDeRang(rang, famille))
              nom = WinSousFamille::NomSousFamilleCourante();
          }
          cv.EcrireTexteCelluleSansFond(r.adjusted(20, 0, 0, 0), 2, 0, nom, DT_LEFT);
        },
        nullptr, "");
  }
  l.InitialiserLignes(static_cast<int>(Choix.NombreRangs()), 2, 0);
  // At most four families and twelve sub-families in view.
  const int colonnes = static_cast<int>(std::min<std::uint32_t>(Choix.NombreFamilles(), 4));
  const int rangs = static_cast<int>(std::min<std::uint32_t>(Choix.NombreRangs(), 12));
  // Beyond these limits the user scrolls. Both flags enter the sizes below: two families give a
  // width of 2 * 151 + 17 + 2 = 321, unless the caption needs more.
  const bool coupeeH = Choix.NombreFamilles() > 4, coupeeV = Choix.NombreRangs() > 12;
  // A displayed family of 0 means none, and the list then stays on its first columns.
  if (coupeeH && affichee)
    l.SetLeftCol(static_cast<int>(WinFamille::RangFamilleDansSonGenre(affichee)));
  // Wide enough for its caption too.
  const int largeur = std::max(std::max(colonnes, 1) * (Largeur + 1) + 17 + (coupeeH ? 0 : 2),
                               PanelTitre()->LargeurNecessaire() - 2);
  // The title row counts as one more: three ranks with nothing cut give 21 * 4 + 2 = 86.
  const int hauteur = (Hauteur + 1) * (1 + rangs) + (coupeeV ? 17 : 2) + (coupeeH ? 17 : 0);
  l.setGeometry(1, 0, largeur, hauteur);
  const int hb = BtnValider->sizeHint().height();
  const int lb = std::max(BtnValider->sizeHint().width(), 80);
  // The buttons are placed from the right edge, at least 80 wide and 4 apart: with a list 321 wide
  // and buttons of 80, this one starts at 242 and the other at 158.
  BtnValider->setGeometry(largeur + 1 - lb, hauteur + 1, lb, hb);
  BtnAnnuler->setGeometry(largeur + 1 - 2 * lb - 4, hauteur + 1, lb, hb);
  SetClientSize(largeur + 2, hauteur + hb + 3);
  BtnValider->setDefault(true);
  // Beside the cell that opened it when there is room, else centred.
  if (QWidget* principale = FenetrePrincipaleVisible()) {
    const QRect p = principale->geometry();
    const int w = width();
    int x;
    // With both edges at 0, as AffecterFamille leaves them, the first test fails and the second
    // holds, so the window is centred; if wider than the main window, it starts at that window's
    // left edge.
    if (droiteCellule > 0 && droiteCellule + w < p.width())
      x = droiteCellule;
    else if (gaucheCellule - w < 1)
      x = w >= p.width() ? 0 : (p.width() - w) / 2;
    else
      x = gaucheCellule - w;
    move(p.x() + x, p.y() + std::max(0, (p.height() - height()) / 2));
  }
}

// Changes the choice in memory only. The whole list is repainted because a family's tick can move
// from one row to another.
void TFicheChoixFamille::CliquerCellule(int colonne, int rang) {
  Choix.Cliquer(static_cast<std::uint32_t>(colonne), static_cast<std::uint32_t>(rang));
  ListeFamille->Invalider();
}

// No question is asked for fewer than two elements. Answering no skips Appliquer but still closes
// with mrOk, so Choisir returns true either way.
void TFicheChoixFamille::BtnValiderClick() {
  const bool oui =
      elements_.size() < 2 ||
      VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                   Traduire("FicChoixFamilleConfirmerModifFamille"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
  if (oui) Choix.Appliquer();
  // Done whatever the answer was: in list kind 1 the first selected subject becomes the current
  // one.
  if (!elements_.empty() && WinAffichage::GenreListeCourante() == 1)
    WinMatiere::AllerALaMatiere(elements_.front());
  SetModalResult(mrOk);
}

namespace FicChoixFamille {

// Keeps the order of the selection. Items whose translation fails are left out, so the result can
// be shorter than the selection, or empty.
std::vector<std::uint32_t> ElementsSelectionnes() {
  const TypeInfosListe& i = WinAffichage::InfosListe(WinAffichage::GenreListeCourante());
  std::vector<std::uint32_t> r;
  for (std::uint32_t p = 1; p <= i.Selection.Nombre; ++p) {
    std::uint32_t n = i.Selection.Valeur(p), genre = 0;
    if (i.ElementVersRessource && !i.ElementVersRessource(n, n, genre)) continue;
    r.push_back(n);
  }
  return r;
}

namespace {

// The chooser shown; true when validated.
bool Choisir() {
  // Returns after BtnValiderClick has applied the choice, so callers can sort and refresh at once.
  TFicheChoixFamille fiche(FenetreDeRattachement());
  fiche.Preparer();
  return fiche.ShowModal() == mrOk;
}

bool FamillesExistent(std::uint8_t genreListe) {
  return WinFamille::NombreDeFamillesDuGenre(F::GenreFamilleDuGenreAffichage(genreListe)) > 0;
}

}  // namespace

// On return, continuer tells the list whether editing goes on and toucheFinale the key it is taken
// to have ended with.
void EditerFamilleCellule(TZemCustomList& liste, int colonne, int ligne, bool& continuer,
                          TypeToucheDeValidation& toucheFinale) {
  // The last title row is not edited, and both output arguments are left as they came.
  if (ligne == liste.FixedRows() - 1) return;
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  if (!FamillesExistent(genreListe)) {
    VclDialogue::AfficherMessage(
        true, Traduire("FicChoixFamilleVousDevezCreer") + " " + Traduire(ClePluriel(genreListe)),
        "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    continuer = false;
    return;
  }
  const std::vector<std::uint32_t> e = ElementsSelectionnes();
  // Read before the chooser opens, since validating changes the links. Editing goes on when the
  // first element had no sub-family in the displayed family, and stops when one is being replaced.
  continuer = e.empty() || F::SousFamilleDeLElement(F::FamilleAffichee(), e.front()) == 0;
  const QRect r = liste.RectangleCellule(colonne, ligne);
  // Screen positions of the cell's sides, which Preparer reads to place the window, so they are
  // set before Choisir.
  gaucheCellule = liste.viewport()->mapToGlobal(r.topLeft()).x();
  droiteCellule = liste.viewport()->mapToGlobal(r.topRight()).x();
  if (!Choisir()) continuer = false;
  toucheFinale = tvRetour;
  // Sorting waits until editing stops or the last row is reached; earlier, it would move the rows
  // under the user. With 10 rows in all, row 9 sorts even if continuer is true.
  if (!continuer || ligne == liste.RowCount() - 1) {
    // Kinds 1, 2 and 4 are sorted here; the others are only refreshed.
    if (genreListe == 1) {
      WinTri::Etat().MatieresATrier = true;
      WinTri::DemanderTriMatieres(0, true, true);
    } else if (genreListe == 2) {
      WinTri::TrierProfesseurs(0, true, true);
    } else if (genreListe == 4) {
      const WinTri::TReglagesTri& reglages = WinTri::Etat().Reglages;
      std::uint8_t afaire = 6;
      WinTri::TrierEleves(afaire, reglages.Eleves[0], reglages.Eleves[1]);
    }
  }
  // Runs after a cancelled choice too.
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void AffecterFamille() {
  const std::uint8_t genreListe = WinAffichage::GenreListeCourante();
  if (!FamillesExistent(genreListe)) {
    VclDialogue::AfficherMessage(
        true, Traduire("FicChoixFamilleVousDevezCreer") + " " + Traduire(ClePluriel(genreListe)),
        "", gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  // Clears the edges left by an earlier cell edit, since the menu command has no cell to stand
  // beside.
  gaucheCellule = droiteCellule = 0;
  // Choisir must stay first in this test, or the chooser would not open for the other kinds. Only
  // subjects sorted by criterion 6 are sorted again.
  if (Choisir() && genreListe == 1 && WinTri::Etat().CritereMatieres == 6) {
    WinTri::Etat().MatieresATrier = true;
    WinTri::DemanderTriMatieres(0, true, false);
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// Has to run before the chooser or its messages are shown, as they look up these texts.
void Initialiser() { Traduction::AjouterTextes(TextesChoixFamille); }

}  // namespace FicChoixFamille
}  // namespace zem
