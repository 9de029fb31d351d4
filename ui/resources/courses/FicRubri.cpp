/*
 * Shows the floating sheet that sums up the selected courses, one list per category with the
 * subject first, and runs the pop-up choosers that pick subjects and resources. Other units reach
 * it through service pointers and hooks that Initialiser fills. A new summary is stored by address
 * in resume; row counts, badges, header texts and window size are then derived from it, in that
 * order on a full update. While a block of the shown course is held over a grid, the badges move
 * to the count column and give the reasons against its place. The selection pop-up is one shared
 * form, so each chooser sets its columns again and puts its options back after use.
 */
#include "ui/resources/courses/FicRubri.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <memory>

#include "app/Zem32Principal.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinMatiere.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/grids/FicLegendeDiagnostic.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinLegendeDiagnostic.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/FicCreat.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinAffCoursCellules.h"
#include "ui/courses/WinGroup.h"
#include "ui/grids/AffichagesGrilles.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/grids/GlissementBloc.h"
#include "ui/grids/contraintes/ecrans/FicAffDonneeGrilleZem.h"
#include "ui/grids/FicPermutationCours.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/grids/WinGrill.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "app/FicAffGrilleZoom.h"
#include "ui/menu/FicSelec.h"
#include "ui/grids/extraction/FicExtCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "ui/menu/WinSelec.h"
#include "ui/courses/WinCreationCours.h"
#include "ui/courses/WinEdite.h"
#include "ui/menu/FicMatie.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicRubri {
namespace {

// The reasons of both diagnostics of a place.
TRaisons Reunies(const WinGrill::TDiagnosticALaPlace& d) { return d.Dures | d.Assouplies; }

using Traduction::Traduire;
namespace F = WinFicheCours;

// Initialiser hands these keys and their wording to the translation; the constructor, the title
// cells and NomLigneChoix then look them up by key.
const Traduction::TTexte Textes[] = {
    {"FicRubriTitre", "Fiche cours"},
    {"FicRubriFermer", "Fermer la fiche cours"},
    {"WinLibreBoutonFermer", "Fermer"},
    {"WinLibreTitreNom", "Nom"},
    {"WinLibreAucun", "Aucun"},
    {"WinLibreAucune", "Aucune"},
    {"WinLibreGrpeOuEff", "Eff."},
    {"WinLibreTitreDiagnostic", "Diagnostic"},
    {"WinLibreGr", "Gr."},
    {"WinLibreNb", "Nb"},
    {"WinLibreTitreCompatib", "Comp."},
    {"FicRubriMontrerLegende", "Montrer la légende"},
    {"FicRubriMasquerLegende", "Masquer la légende"},
};

std::unique_ptr<TFicheCours> proprietaire;  // only when made without a main window (tests)
// Does not own the sheet: the parent window or proprietaire does. Null before Creer and after the
// sheet's destruction, so the hooks test it before use.
TFicheCours* fiche = nullptr;

constexpr TColor CouleurFond = static_cast<TColor>(0x5A4A3C);    // the sheet's body
constexpr TColor CouleurRouge = static_cast<TColor>(0x0000FF);
// Marge is the band left free on both sides of the lists and before the title. HauteurLigne sets
// the rows of the lists and is used again in HauteurMinimale, so the two stay in step.
constexpr int Rayon = 14, Retrait = 3, Marge = 22, HauteurLigne = 16;

// A TColor holds red in its low byte and blue in its third: 0x5A4A3C gives red 0x3C, green 0x4A
// and blue 0x5A, and 0x0000FF is pure red.
QColor Qc(TColor c) {
  const auto v = static_cast<std::uint32_t>(c);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The summary the sheet shows: the one it was last filled from (a grid may
// pass its own), the program-wide one by default.
TSelectionCours* resume = nullptr;
// The address is kept, not a copy, so a summary given to the sheet has to live as long as it is
// shown. Null brings back the program-wide one.
TSelectionCours& Resume() { return resume ? *resume : WinRubri::SelectionCourante(); }

// Built anew for each use, because the held block, the working group and the displayed weeks
// change while the sheet stays open.
F::TContexteFiche Contexte() {
  F::TContexteFiche x;
  x.GroupeDeTravail = WinAffichage::GroupeDeTravailCourant;
  x.BlocTenu = Glissement::BlocTenu.Cours != 0;
  x.SemainesAffichees = WinAffCours::DomaineAffichage();
  x.SemainesCommunes = WinDomaine::DomainesCourants[0];
  return x;
}

std::vector<std::uint32_t> CoursSelectionnes() { return WinAffCours::CopierSelectionCours(); }

// White text, to be read on the dark body that paintEvent fills.
QLabel* Etiquette(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(VersQString(nom));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setPointSize(8);
  l->setFont(f);
  return l;
}

QPixmap Image(const char* nom) {
  return QPixmap::fromImage(Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom));
}

// The main window's picture of a course state.
QPixmap ImageEtat(std::uint8_t etat) {
  // The position in the array is the state's number, so the order matters. A state of 5 or more
  // gives an empty picture; etat is unsigned, so no lower bound is tested.
  static constexpr const char* Noms[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
  return etat < 5 ? Image(Noms[etat]) : QPixmap();
}

// A calendar section's header row, blank in the button-face colour in the
// columns other than the name.
bool EnteteSection(TFicheSelection& f, TZemCustomList& l, int ligne, const QRect& r) {
  // The result tells the caller whether the cell is finished: after true it must draw nothing
  // more, after false the cell is still untouched.
  if (!f.Selection().EstEntete(static_cast<std::uint32_t>(ligne))) return false;
  TCanevas& c = l.Canvas();
  // The canvas belongs to the list and serves its other cells, so the brush colour is put back
  // after the fill.
  const TColor avant = c.CouleurPinceau;
  c.CouleurPinceau = clBtnFace;
  c.RemplirRect(r);
  c.CouleurPinceau = avant;
  return true;
}

// A room of several occurrences (a room group) of the chooser's rows.
bool SalleDePlusieurs(const TLigneSelection& li) {
  // Genre 4 is the room. The number and the partition flag are tested before the occurrences are
  // asked for, since the number of a partition row does not designate a room.
  return li.Genre == 4 && li.Numero != 0 && !li.EstPartition &&
         WinRessource::NombreDOccurencesRessource(TGenreRessource::Salle, li.Numero) > 1;
}

void Informer(const std::string& texte, const std::string& titre) {
  VclDialogue::AfficherMessage(true, texte, titre, gmMessage, BoutonsDeValeur(1u << mdbOk));
}

// The name of a chooser's row: a resource that is not free grey, bold and
// italic; a room followed by its room group.
TProcDessinColonne CelluleNomChoix(TFicheSelection& f, std::uint8_t genre) {
  // The procedure holds the pop-up by reference and stays in its columns after this function
  // returns, so the form has to outlive those columns. The genre is copied.
  return [&f, genre](TZemCustomList& l, int, int ligne, TListZemDrawState etat, const QRect& r) {
    // The rank serves as the test too: 0 means an ordinary row, any other value a section header,
    // which is drawn at once without looking for a resource on it.
    if (const std::uint32_t rang = f.Selection().CalendrierDeLEntete(static_cast<std::uint32_t>(ligne))) {
      TCanevas& c = l.Canvas();
      const TColor avant = c.CouleurPinceau;
      const QFont police = c.Police;
      c.CouleurPinceau = clBtnFace;
      c.RemplirRect(r);
      c.Police.setBold(true);
      c.EcrireTexteCelluleSansFond(r, 5, 2, F::TitreSectionCalendrier(rang, genre), 0);
      c.Police = police;
      c.CouleurPinceau = avant;
      return;
    }
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
    if (!li) return;
    TCanevas& c = l.Canvas();
    const QFont avant = c.Police;
    const TColor texte = c.CouleurPolice;
    // Free means that no constraint is broken for this row. The selected row keeps its normal text
    // even when it is not free, so that the grey does not land on the selection colour.
    const bool libre = li->ContraintesEnfreintes.Vide();
    if (!libre && !etat.Contient(gdSelected)) {
      c.CouleurPolice = static_cast<TColor>(0x808080);
      c.Police.setBold(true);
      c.Police.setItalic(true);
    }
    c.EcrireTexteCellule(r, 5, 2, NomLigneChoix(*li, genre), 0);
    // Font and colour are restored even when they were not changed, which spares a second test of
    // the row's state.
    c.Police = avant;
    c.CouleurPolice = texte;
  };
}

// The capacity of a room row ("Gr." for a room group), a red "<" before it
// when the room is short of seats for the courses.
TProcDessinColonne CelluleGroupeOuEffectif(TFicheSelection& f) {
  return [&f](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
    // Nothing on the row of none.
    if (!li || li->Numero == 0 ||
        li->Numero == WinRessource::NumeroRessourceParDefaut(TGenreRessource::Salle))
      return;
    TCanevas& c = l.Canvas();
    std::string texte;
    if (SalleDePlusieurs(*li)) {
      texte = Traduire("WinLibreGr");
    } else {
      // A capacity of 0 or less shows a dash instead of a number.
      const std::int32_t capacite = WinSalle::Unite().Valeur(li->Numero, &TSalle::Capacite);
      texte = capacite > 0 ? std::to_string(capacite) : " - ";
      // This field of the row is not the room's own capacity read above: its sign alone is used
      // here, below zero meaning too few seats.
      if (li->Capacite < 0) {
        const TColor avant = c.CouleurPolice;
        c.CouleurPolice = CouleurRouge;
        c.EcrireTexte(QRect(r.left() + 2, r.top(), 10, r.height()), "<", DT_VCENTER | DT_SINGLELINE);
        c.CouleurPolice = avant;
      }
    }
    // Written without a background, otherwise the text would cover the red mark just drawn at the
    // left.
    c.EcrireTexteCelluleSansFond(r, 5, 2, texte, DT_RIGHT);
  };
}

}  // namespace

TFicheCours* Fiche() { return fiche; }

// Does nothing when a sheet exists already, so a second call keeps the first one. With a parent
// window Qt deletes the sheet along with it; without one, proprietaire holds it.
void Creer(QWidget* principal) {
  if (fiche) return;
  if (principal) {
    fiche = new TFicheCours(principal);
  } else {
    proprietaire = std::make_unique<TFicheCours>();
    fiche = proprietaire.get();
  }
}

// The full update after a change of selection. It runs once per request: the flag is cleared at
// once, so a call with no new request returns on its first line and leaves the sheet as it is.
void ActualiserFicheCours(TSelectionCours& selection, bool avecCours) {
  if (!WinRubri::AffichageSelectionAFaire) return;
  WinRubri::AffichageSelectionAFaire = false;
  // What the Edit menu's group-naming commands read of the selection.
  WinGroup::EtatRegroupement(WinAffichage::SelectionCours.NomRegroupement,
                             WinAffichage::SelectionCours.Regroupements2);
  // The swap's window, which stands in the sheet's place, ends.
  FicPermutationCours::TerminerPermutation(false, true);
  if (!fiche) return;
  // Hidden while its parts change size and number; the early returns below leave it hidden.
  fiche->hide();
  fiche->MultiListes->ViderSelections();
  // From here on Resume() gives this summary to the cell drawing, the badges and the editing, as
  // well as to the steps below.
  resume = &selection;
  // With avecCours an empty summary keeps the sheet hidden; without it the sheet may be shown
  // empty.
  if (selection.Cours.Nombre == 0 && avecCours) return;
  // The planning showing one day by resource shows the sheet only for a
  // summary it holds.
  if (!FicAffPlanning::SelectionDansPlanning(selection)) return;
  // The order counts: the rows and their badges first, then the texts, whose layout sets the
  // header's height and width, and last the window size computed from all of them.
  fiche->DefinirNombresLignes(selection);
  fiche->RemplirInformations(selection);
  fiche->AjusterTaille();
  // Centred on the screen when first shown.
  if (!fiche->property("placee").toBool()) {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      fiche->move(ecran->availableGeometry().center() - QPoint(fiche->width() / 2, fiche->height() / 2));
    // Remembered on the window itself, so that later updates keep the position the user gave it.
    fiche->setProperty("placee", true);
  }
  fiche->show();
  // Comes last because it measures the sheet's final frame to push it clear of the block.
  fiche->PlacerPresDuBloc();
}

// Fills the sheet again without waiting for a request and without moving it. It comes back into
// view only if it was visible before, which is why visibility is read before the hide. An empty
// summary has its texts filled but leaves the sheet hidden.
void RemplirFicheCours(TSelectionCours& selection) {
  if (!fiche) return;
  const bool visible = fiche->isVisible();
  resume = &selection;
  fiche->hide();
  fiche->MultiListes->ViderSelections();
  fiche->RemplirInformations(selection);
  if (selection.Cours.Nombre == 0) return;
  fiche->DefinirNombresLignes(selection);
  fiche->AjusterTaille();
  if (visible) fiche->show();
}

void DefinirModifiable(bool modifiable) {
  if (fiche) fiche->DefinirModifiable(modifiable);
}

void Masquer() {
  if (fiche) fiche->hide();
}

// Runs the shared pop-up on the resources of one kind and returns the numbers kept. It prepares
// the rows, describes the use, builds the columns that use calls for, lends the pop-up its
// options, double-click rule and modality, then puts them back. The result is empty after a
// cancel, for a kind without a selection, or when only rows without a resource were picked.
std::vector<std::uint32_t> ChoisirRessourcesLibres(std::uint8_t genre, bool remplacement) {
  std::vector<std::uint32_t> choisies;
  // A result of 0 means that this kind has no list to choose from.
  const std::uint8_t genreSelection = WinSelec::SelectionDuGenre(genre);
  if (genreSelection == 0) return choisies;
  TFicheSelection& f = FicSelec::Fiche();
  // The extraction offers first the kind's default record: the courses
  // without a resource of that kind.
  const bool extraction = WinSelec::Contexte() == WinSelec::ContexteExtraction;
  f.Preparer(genreSelection, 0, extraction, true, false);
  F::TUsageChoix usage;
  usage.Genre = genre;
  usage.Contexte = WinSelec::Contexte();
  usage.Remplacement = remplacement;
  // The forms' summary holds no course of the course list: the courses
  // being created are not made yet, the extraction's are to be found.
  const bool formulaire = extraction || WinSelec::EnCreation();
  const std::vector<std::uint32_t> cours =
      formulaire ? std::vector<std::uint32_t>() : CoursSelectionnes();
  // One placed course among them is enough to set CoursPlaces. A course whose record cannot be
  // copied is passed over.
  for (const std::uint32_t c : cours) {
    TCours k{};
    if (WinCours::Unite().CopierArticle(c, &k) && WinCours::EstPlace(k.Etat)) usage.CoursPlaces = true;
  }
  // This and the next two settings are read from the selection just prepared; ColonnesChoix then
  // decides from them which columns appear.
  usage.Sections = f.Selection().ParCalendrier();
  // Classes and parts are judged against the formations of the courses'
  // subjects when the pop-up weighs the MEF conformity of their kind.
  usage.Compatibilite = (genre == WinRelationCoursRessource::Classe ||
                         genre == WinRelationCoursRessource::PartieDeClasse) &&
                        f.Selection().Reglages()[WinSelec::OptionMEFVisible] != 0;
  // The relative fill tells why a resource is not free.
  usage.Diagnostic = f.Selection().RelatifALaSelection;
  f.SetCaption(F::TitreChoix(usage));
  f.BoutonAnnuler->setText(VersQString(Traduire("WinLibreBoutonFermer")));
  // The number of rooms of each room group to add, 1 until typed.
  // Shared with the columns' procedures, which the pop-up keeps after this use.
  const auto aAjouter = std::make_shared<std::map<std::uint32_t, std::uint32_t>>();
  // The lambda copies the shared pointer, not the map, so the drawing, the editing and the final
  // count all see the same typed numbers.
  const auto nombreAAjouter = [aAjouter](std::uint32_t salle) {
    const auto it = aAjouter->find(salle);
    return it == aAjouter->end() ? 1u : it->second;
  };
  TXeSkinListe& liste = *f.ListeSelection;
  // The pop-up still has the columns of its last use, whose procedures belong to that use.
  liste.SupprimerColonnes();
  // Makes the drawing procedure of a title cell. The key is kept as a bare pointer, so it has to
  // be a string literal, as it is in the calls below.
  const auto titre = [](const char* cle) {
    return [cle](TZemCustomList& l, int, int r, TListZemDrawState, const QRect& rect) {
      if (r != 0) return;
      l.Canvas().EcrireTexteCellule(rect, 3, 2, Traduire(cle), DT_CENTER);
    };
  };
  const TProcDessinColonne celluleNom = CelluleNomChoix(f, genre);
  bool editionNombre = false;
  // ColonnesChoix fixes which columns exist, their order and their widths; this loop matches each
  // name to its drawing. A name without a branch here adds no column.
  for (const F::TColonneChoix& colonne : F::ColonnesChoix(usage)) {
    editionNombre = editionNombre || colonne.Edition;
    if (colonne.Nom == "Nom") {
      liste.AjouterColonne("Nom", colonne.Largeur, titre("WinLibreTitreNom"), nullptr, celluleNom, nullptr, "");
    } else if (colonne.Nom == "Compatibilite") {
      liste.AjouterColonne(
          "Compatibilite", colonne.Largeur, titre("WinLibreTitreCompatib"), nullptr,
          [&f](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
            if (EnteteSection(f, l, ligne, r)) return;
            const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
            // The pop-up's MEF conformity: 1 conform, 2 none of the
            // courses' subjects, 0 not assessed.
            if (!li || li->EstPartition || (li->Conformite != 1 && li->Conformite != 2)) return;
            TCanevas& c = l.Canvas();
            const TColor avant = c.CouleurPinceau;
            // A plain box 5 pixels inside the cell on each side: green for 1, red for 2.
            c.CouleurPinceau = li->Conformite == 1 ? static_cast<TColor>(0x008000) : CouleurRouge;
            c.RemplirRect(r.adjusted(5, 5, -5, -5));
            c.CouleurPinceau = avant;
          },
          nullptr, "");
    } else if (colonne.Nom == "GroupeOuEffectif") {
      liste.AjouterColonne(
          "GroupeOuEffectif", colonne.Largeur, titre("WinLibreGrpeOuEff"), nullptr,
          CelluleGroupeOuEffectif(f),
          nullptr, "");
    } else if (colonne.Nom == "NbOccurenceAjoutees") {
      // When one of the courses is placed, the cells of room groups take the secondary colour too,
      // except in contexts 1 and 4.
      const bool grise = usage.CoursPlaces && usage.Contexte != 1 && usage.Contexte != 4;
      // Stays empty when the column is not editable, so the list gets no editing procedure for it.
      TProcEditionColonne edition;
      if (colonne.Edition)
        edition = [&f, aAjouter, nombreAAjouter](TZemCustomList& l, int col, int ligne, bool& continuer,
                                                  TypeToucheDeValidation& touche) {
          continuer = false;
          const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
          if (!li || !SalleDePlusieurs(*li)) return;
          std::string texte = std::to_string(nombreAAjouter(li->Numero));
          // An abandoned entry returns false and leaves the former number in place.
          if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 2, true, true,
                                                Saisies::ToucheValidationRetour, touche, texte))
            return;
          // Digits are gathered from left to right and other characters ignored: "12" gives 1,
          // then 12. An empty entry gives 0, which is left for NombreAAjouter to settle.
          std::uint32_t saisi = 0;
          for (const char ch : texte)
            if (ch >= '0' && ch <= '9') saisi = saisi * 10 + static_cast<std::uint32_t>(ch - '0');
          // The limit passed is at least 1, even when no room of the group is free.
          const F::TNombreAAjouter n = F::NombreAAjouter(saisi, std::max<std::uint32_t>(li->NombreLibre, 1));
          // The number kept is the one NombreAAjouter returns, which may differ from the one
          // typed; its text, when there is one, tells the user why.
          if (!n.Texte.empty()) Informer(n.Texte, n.Titre);
          (*aAjouter)[li->Numero] = n.Nombre;
          l.Invalider();
        };
      liste.AjouterColonne(
          "NbOccurenceAjoutees", colonne.Largeur, titre("WinLibreNb"), nullptr,
          [&f, grise, nombreAAjouter](TZemCustomList& l, int, int ligne, TListZemDrawState etat,
                                      const QRect& r) {
            const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
            if (!li || li->Numero == 0 || li->EstPartition) return;
            TCanevas& c = l.Canvas();
            const TColor avant = c.CouleurPinceau;
            // Rows that stand for a single room take the secondary colour and no text, because
            // there is no number to type on them. The selected row keeps its own colour.
            const bool plusieurs = SalleDePlusieurs(*li);
            if (!etat.Contient(gdSelected) && (grise || !plusieurs)) {
              c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
              c.RemplirRect(r);
            }
            c.CouleurPinceau = avant;
            if (!plusieurs) return;
            // Reads as number to add over number free: 2 rooms wanted out of 5 free gives "2 / 5".
            c.EcrireTexteCelluleSansFond(
                r, 5, 2, std::to_string(nombreAAjouter(li->Numero)) + " / " + std::to_string(li->NombreLibre),
                DT_RIGHT);
          },
          edition, "");
    } else if (colonne.Nom == "Diagnostic") {
      liste.AjouterColonne(
          "Diagnostic", colonne.Largeur, titre("WinLibreTitreDiagnostic"), nullptr,
          [&f](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
            if (EnteteSection(f, l, ligne, r)) return;
            const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
            if (!li || li->Numero == 0 || li->EstPartition) return;
            TCanevas& c = l.Canvas();
            // The positions come back ready to draw, counted from the cell's left edge. The test
            // passed in refers to the local row, so it is valid for the length of this call and
            // must not be kept.
            const F::TCelluleDiagnostic d = F::CelluleDiagnostic(
                r.left(), [&li](int raison) { return li->ContraintesEnfreintes.Contient(raison); });
            const TColor avantP = c.CouleurPinceau, avantT = c.CouleurPolice;
            // The box runs from 3 pixels below the top to 1 above the bottom.
            const int haut = r.top() + 3, hauteur = r.height() - 4;
            if (d.Barre != 0) {
              c.CouleurPinceau = static_cast<TColor>(d.Barre);
              c.RemplirRect(QRect(d.XBarre, haut, d.LargeurBarre, hauteur));
            }
            // Each letter has its own coloured box 7 pixels wide, with the text in white on it.
            for (const auto& [lettre, x] : d.Lettres) {
              const QRect boite(x, haut, 7, hauteur);
              c.CouleurPinceau = static_cast<TColor>(lettre.Couleur);
              c.RemplirRect(boite);
              c.CouleurPolice = clWhite;
              c.EcrireTexte(boite, Traduire(lettre.Cle), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            }
            c.CouleurPinceau = avantP;
            c.CouleurPolice = avantT;
          },
          nullptr, "");
    }
  }
  // Two copies: one to put back after the pop-up closes, one to change for this use.
  const TZemOptions options = liste.GetZemOptions();
  TZemOptions o = options;
  // A replacement, or a resource row selected on the sheet, counts as a chosen row. ChoixMultiple
  // weighs it with the number of courses, which is 0 for the creation form and the extraction.
  const bool ligneChoisie = remplacement || (fiche && fiche->RessourceSelectionnee != 0);
  if (F::ChoixMultiple(usage, static_cast<std::uint32_t>(cours.size()), ligneChoisie))
    o.Inclure(AvecMultiSelec);
  else
    o.Exclure(AvecMultiSelec);
  liste.SetZemOptions(o);
  // A double click validates the pop-up, except on the number of rooms of a
  // room group to add, which it types in.
  TZemCustomList& interne = *liste.ListeInterne();
  // The handler in place is kept, both to be called for the other cells and to be put back
  // afterwards.
  const auto requete = interne.SurRequeteModification;
  // This handler refers to local variables of the function, so it has to be removed before the
  // function returns.
  interne.SurRequeteModification = [&](TZemCustomList& l, TListCoord cellule) {
    // The cell's X counts from 0 while the displayed columns count from 1, hence the + 1.
    if (editionNombre && cellule.X >= 0 && liste.NomColonneAffichee(cellule.X + 1) == "NbOccurenceAjoutees") {
      const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(cellule.Y));
      if (li && SalleDePlusieurs(*li)) return true;
    }
    return requete ? requete(l, cellule) : true;
  };
  // Beside the creation form or the extraction dialog, which are modal: the
  // pop-up must be modal too, or the form keeps the mouse and the keyboard.
  const QWidget* modale = QApplication::activeModalWidget();
  // Without a sheet and without a modal form there is nothing to stand beside, and the anchor is
  // an empty rectangle.
  const QWidget* pres = formulaire && modale ? modale : fiche;
  const QRect ancre = pres ? QRect(pres->mapToGlobal(QPoint(0, 0)), pres->size()) : QRect();
  const Qt::WindowModality modalite = f.windowModality();
  // Qt takes no account of a change of modality on a visible window, so it is changed here, and
  // put back below, only while the pop-up is hidden.
  if (modale && !f.isVisible()) f.setWindowModality(Qt::ApplicationModal);
  const int reponse = f.Afficher(ancre, static_cast<int>(f.Selection().NombreLignesListe()));
  if (!f.isVisible()) f.setWindowModality(modalite);
  // What was lent to the pop-up is put back before the answer is examined, so that a cancel goes
  // through it as well.
  interne.SurRequeteModification = requete;
  liste.SetZemOptions(options);
  // 1 is the answer of a validated choice; the others return an empty list.
  if (reponse != 1) return choisies;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(i)));
    // The row of none and the partition rows can be part of the selection but give no resource.
    if (!li || li->Numero == 0 || li->EstPartition) continue;
    // A room group gives as many rooms as typed: each is added in turn.
    const std::uint32_t n = SalleDePlusieurs(*li) ? nombreAAjouter(li->Numero) : 1;
    // The same number is repeated: a room group with 3 typed appears three times in the result,
    // and a single room once.
    for (std::uint32_t k = 0; k < n; ++k) choisies.push_back(li->Numero);
  }
  return choisies;
}

// Resources chosen for the planning, several at once: no courses are being
// edited, so the pop-up is not relative to them and opens over the whole
// screen, laid out as the chooser of the sheet lays it out for this use.
bool ChoisirRessourcesPlanning(std::uint8_t genre, std::vector<WinPlanning::TRessource>& choisies) {
  // Works like ChoisirRessourcesLibres but without the parts tied to courses: no diagnostic, no
  // number to add, no change of modality.
  const std::uint8_t genreSelection = WinSelec::SelectionDuGenre(genre);
  if (genreSelection == 0) return false;
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(genreSelection, 0, false, false, false);
  F::TUsageChoix usage;
  usage.Genre = genre;
  usage.Planning = true;
  f.SetCaption(F::TitreChoix(usage));
  f.BoutonAnnuler->setText(VersQString(Traduire("WinLibreBoutonFermer")));
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  const std::vector<F::TColonneChoix> colonnes = F::ColonnesChoix(usage);
  // The first column for this use is the name; a further one is drawn as the capacity.
  for (std::size_t i = 0; i < colonnes.size(); ++i)
    liste.AjouterColonne(colonnes[i].Nom, colonnes[i].Largeur, nullptr, nullptr,
                         i == 0 ? CelluleNomChoix(f, genre) : CelluleGroupeOuEffectif(f), nullptr, "");
  const TZemOptions options = liste.GetZemOptions();
  TZemOptions o = options;
  o.Inclure(AvecMultiSelec);
  liste.SetZemOptions(o);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const int reponse = f.Afficher(ecran ? ecran->geometry() : QRect(),
                                 static_cast<int>(f.Selection().NombreLignesListe()), {}, {}, false, true);
  liste.SetZemOptions(options);
  // A cancel leaves the caller's list as it was.
  if (reponse != 1) return false;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(i)));
    // Rows are added after those the caller already holds, and the result tells whether that list
    // has any entry in the end. The row's own genre is stored, not the one asked for.
    if (li && li->Numero != 0 && !li->EstPartition) choisies.emplace_back(li->Genre, li->Numero);
  }
  return !choisies.empty();
}

// The selection pop-up shown: over a modal dialog (the extraction's) it
// must be modal too, or the dialog keeps the mouse and the keyboard.
int AuDessusDuModal(TFicheSelection& f, const std::function<int()>& afficher) {
  // The modality found is handed back after the answer, so that a later use with no dialog beneath
  // it is not made modal.
  const Qt::WindowModality modalite = f.windowModality();
  if (QApplication::activeModalWidget() && !f.isVisible()) f.setWindowModality(Qt::ApplicationModal);
  const int reponse = afficher();
  if (!f.isVisible()) f.setWindowModality(modalite);
  return reponse;
}

// Subjects (category 0) or resources of a genre (category g + 1) chosen in
// the selection pop-up for the extraction's criteria or the course being
// created, several at once.
std::vector<std::uint32_t> ChoisirCritere(std::uint8_t categorie) {
  // The resources of a course being created or of the extraction come
  // from the free-resource chooser of their form.
  if (categorie != WinRubri::CategorieMatiere &&
      (WinSelec::EnCreation() || WinSelec::Contexte() == WinSelec::ContexteExtraction))
    return ChoisirRessourcesLibres(static_cast<std::uint8_t>(categorie - 1), false);
  std::vector<std::uint32_t> choisis;
  // Category 0 is the subject and the others are one above their genre, hence the - 1: the rooms,
  // genre 4, are category 5.
  const std::uint8_t genreSelection =
      categorie == 0 ? WinSelec::Matieres : WinSelec::SelectionDuGenre(static_cast<std::uint8_t>(categorie - 1));
  // Nothing is shown for a category that has no selection list, and the result is empty.
  if (genreSelection == 0) return choisis;
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(genreSelection, 0, false, false, false);
  f.SetCaption(WinFicheCours::TitreCategorie(categorie));
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "Nom", 220, nullptr, nullptr,
      [&f, categorie](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
        if (!li || li->EstPartition) return;
        // LibelleNoeud works on a node of the summary, so a temporary one is filled with the
        // number and category; the names then read as they do on the sheet.
        TNoeudSelection n;
        n.Numero = static_cast<std::int32_t>(li->Numero);
        n.Categorie = categorie;
        l.Canvas().EcrireTexteCellule(r, 5, 2, WinFicheCours::LibelleNoeud(n), 0);
      },
      nullptr, "");
  const TZemOptions options = liste.GetZemOptions();
  TZemOptions o = options;
  o.Inclure(AvecMultiSelec);
  liste.SetZemOptions(o);
  // The anchor is a single pixel under the mouse pointer, so the pop-up opens where the user
  // clicked.
  const int reponse = AuDessusDuModal(f, [&f] {
    return f.Afficher(QRect(QCursor::pos(), QSize(1, 1)), static_cast<int>(f.Selection().NombreLignesListe()));
  });
  liste.SetZemOptions(options);
  if (reponse != 1) return choisis;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(i)));
    // Partition rows are left out. A row numbered 0 is kept here, unlike in the resource choosers.
    if (li && !li->EstPartition) choisis.push_back(li->Numero);
  }
  return choisis;
}

// The subjects of the extraction's criteria or of the course being created,
// several at once, each with the election modality chosen with it (offered
// to the creation when the base relates its subjects to MEFs).
std::vector<std::pair<std::uint32_t, std::uint32_t>> ChoisirMatieresAvecModalite() {
  std::vector<FicMatie::TMatiereChoisie> table;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> choisies;
  // The mode is shared by the whole program: it is set for this call alone and put back before the
  // answer is tested, so a cancel does not leave it changed.
  const int mode = FicMatie::ModeChoixMatiere;
  FicMatie::ModeChoixMatiere = WinSelec::EnCreation() ? 1 : 0;
  const int reponse = AuDessusDuModal(FicSelec::Fiche(), [&table] {
    return FicMatie::ChoisirMatieres(true, 0, QRect(QCursor::pos(), QSize(1, 1)), &table);
  });
  FicMatie::ModeChoixMatiere = mode;
  if (reponse != 1) return choisies;
  // The first number of each pair is the subject, the second the modality chosen with it.
  for (const FicMatie::TMatiereChoisie& m : table) choisies.emplace_back(m.Matiere, m.Valeur);
  return choisies;
}

// The subject chooser beside the sheet, one subject: it and the election
// modality to give.
bool ChoisirMatiere(std::uint32_t& matiere, std::uint32_t& modalite) {
  std::vector<FicMatie::TMatiereChoisie> table;
  // The pop-up keeps the caption of its last use.
  FicSelec::Fiche().SetCaption(WinFicheCours::TitreCategorie(WinRubri::CategorieMatiere));
  const QRect ancre = fiche ? QRect(fiche->mapToGlobal(QPoint(0, 0)), fiche->size()) : QRect();
  // On a cancel or an empty choice both output arguments keep their values, so a caller may pass
  // the present ones.
  if (FicMatie::ChoisirMatieres(false, 0, ancre, &table) != 1 || table.empty()) return false;
  // A single choice was asked for, so the first entry is the answer.
  matiere = table.front().Matiere;
  modalite = table.front().Valeur;
  return true;
}

// Installs the choosers and the sheet's hooks. The sheet itself is not made here, so the hooks
// have to cope with a null pointer until Creer has run.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  FicExtCours::Services.ChoisirCritere = &ChoisirCritere;
  FicExtCours::Services.ChoisirMatieres = &ChoisirMatieresAvecModalite;
  FicCreat::Services.ChoisirMatieres = &ChoisirMatieresAvecModalite;
  FicCreat::Services.ChoisirCritere = &ChoisirCritere;
  WinEdite::Services.ChoisirRessources = &ChoisirRessourcesLibres;
  WinEdite::Services.ChoisirMatiere = &ChoisirMatiere;
  FicAffPlanning::Services.ChoisirRessources = &ChoisirRessourcesPlanning;
  WinCreationCours::Services.RegrouperClasses = [](const TypeDomaineHebdomadaire& semaines) {
    WinGroup::TParametresGroupe p;
    p.Force = true;
    p.Semaines = semaines;
    WinGroup::AffecterGroupeAuCours(p);
  };
  // Kept in the list of main sheets for later: the sheet is made when the main window goes through
  // that list and passes itself as the parent.
  Zem32::FichesPrincipales.push_back([](TEcranPrincipal& ecran) {
    Creer(reinterpret_cast<QWidget*>(&ecran));
  });
  WinRubri::Fiche.Actualiser = &ActualiserFicheCours;
  WinRubri::Fiche.Remplir = &RemplirFicheCours;
  // A hidden sheet is left as it is, since the next full update fills it before showing it.
  WinRubri::Fiche.Rafraichir = [] {
    if (fiche && fiche->isVisible()) fiche->RafraichirFiche();
  };
  WinRubri::Fiche.Masquer = &Masquer;
  // Gives the top left corner of the sheet. When it is missing or hidden the result is false and x
  // and y are not written.
  WinRubri::Fiche.Coin = [](int& x, int& y) {
    if (!fiche || !fiche->isVisible()) return false;
    const QPoint coin = fiche->frameGeometry().topLeft();
    x = coin.x();
    y = coin.y();
    return true;
  };
  Glissement::Services.ActualiserFicheCours = [] {
    if (fiche && fiche->isVisible()) fiche->RafraichirFiche();
  };
  // A failed course under the pointer on the constraint grid: the sheet
  // shows it held at that place, its constraints evaluated over the year
  // (why each resource refuses the place); the pointer gone, nothing held.
  FicAffDonneeGrilleZem::Services.MontrerApercuCours =
      [](const TFormAffGrilleZem::TApercu& apercu) {
        // An inactive preview stores an empty block, whose course 0 means that nothing is held;
        // BlocTenuSurLaFiche then turns false and the badges go back beside the names.
        Glissement::BlocTenu = apercu.Actif ? Glissement::TBlocTenu{apercu.Cours, apercu.Place,
                                                                    apercu.Semaine}
                                            : Glissement::TBlocTenu{};
        // The evaluation works on the current course, so the course has to be reached first. If
        // that fails, the evaluation is skipped but the sheet is still refreshed.
        if (apercu.Actif && WinCours::AllerAuCours(apercu.Cours))
          WinGrill::EvaluerCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 52));
        // Refreshed after the evaluation, so that the badges read the reasons just computed.
        if (fiche && fiche->isVisible()) fiche->RafraichirFiche();
      };
  // The sheet tells of the courses of the main base: it goes with them, and
  // no other base opened after shows it over its grids.
  WinBase::AjouterEtape(WinBase::TMomentBase::AvantDestructionTables, 0, "FicRubri",
                        [](std::int32_t base, bool) {
                          // Base 0 is the main one; the closing of another base leaves the sheet
                          // in place.
                          if (base == 0) {
                            Masquer();
                            // Forgets the summary last shown, so that Resume() goes back to the
                            // program-wide one.
                            resume = nullptr;
                          }
                          return true;
                        });
}

// Withdraws the step and the service pointers before the sheet goes, so that these units no longer
// call into it.
void Finaliser() {
  WinBase::RetirerEtape(WinBase::TMomentBase::AvantDestructionTables, "FicRubri");
  FicExtCours::Services.ChoisirCritere = nullptr;
  FicExtCours::Services.ChoisirMatieres = nullptr;
  FicCreat::Services.ChoisirMatieres = nullptr;
  FicCreat::Services.ChoisirCritere = nullptr;
  WinEdite::Services = {};
  FicAffPlanning::Services.ChoisirRessources = nullptr;
  WinCreationCours::Services = {};
  resume = nullptr;
  WinRubri::Fiche = {};
  Glissement::Services.ActualiserFicheCours = nullptr;
  // Cleared before the deletion, so that nothing finds the sheet half destroyed through this
  // pointer. A sheet made with a parent window is not deleted here: that window owns it.
  fiche = nullptr;
  proprietaire.reset();
}

// The cases are tested in this order because a number has a meaning only within its kind of row:
// partition first, then the default record, then a real resource. "Aucun" serves genres 0 and 1
// and "Aucune" the others, for the gender of the French noun.
std::string NomLigneChoix(const TLigneSelection& ligne, std::uint8_t genre) {
  // A partition row holds the partition's number, not a class's.
  if (ligne.EstPartition)
    return "   " + std::string(WinPartition::Unite().Valeur(ligne.Numero, &TPartition::Nom));
  // The kind's default record stands for none of that kind.
  if (ligne.Numero != 0 && ligne.Numero == WinRessource::NumeroRessourceParDefaut(GenreDe(genre)))
    return Traduire(genre == 0 || genre == 1 ? "WinLibreAucun" : "WinLibreAucune");
  std::string nom = WinAffRessource::NomRessource(ligne.Genre, ligne.Numero, 2, 2);
  if (genre == 4) nom += WinSalle::LibelleGroupeDeSallesSalle(ligne.Numero, true, true);
  return nom;
}

}  // namespace FicRubri

using namespace FicRubri;

// ---- The window

TFicheCours::TFicheCours(QWidget* parent) : QWidget(parent) {
  // The object names set in this constructor let the widgets be found by name from outside.
  setObjectName(QStringLiteral("FicheCours"));
  // A tool window without a frame has no title bar or borders, so the mouse handlers below do the
  // moving and resizing.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setWindowTitle(VersQString(Traduire("FicRubriTitre")));
  // The sheet comes up at each selection; it must not take the keyboard away from the window in
  // use.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Without tracking, moves would arrive only with a button down and the cursor could not change
  // over the grip.
  setMouseTracking(true);
  LabelTitre = Etiquette(this, "LabelTitre");
  QFont grand = LabelTitre->font();
  grand.setBold(true);
  grand.setPointSize(9);
  LabelTitre->setFont(grand);
  // Placed once: the title stays here, and the header's height is measured from its bottom.
  LabelTitre->move(Marge, 4);
  BoutonFermer = new QToolButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->setIcon(QIcon(Image("CroixPourFermetureFenetre")));
  BoutonFermer->setToolTip(VersQString(Traduire("FicRubriFermer")));
  BoutonFermer->setAutoRaise(true);
  BoutonFermer->resize(16, 16);
  // Closing hides the sheet without deleting it; the next update that applies shows the same one
  // again.
  connect(BoutonFermer, &QToolButton::clicked, this, [this] { hide(); });
  BtnLegende = new QToolButton(this);
  BtnLegende->setObjectName(QStringLiteral("BtnLegende"));
  BtnLegende->setIcon(QIcon(Image("MonsieurFiche")));
  BtnLegende->setCheckable(true);
  BtnLegende->setAutoRaise(true);
  BtnLegende->resize(18, 18);
  BtnLegende->setToolTip(VersQString(Traduire("FicRubriMontrerLegende")));
  connect(BtnLegende, &QToolButton::clicked, this, [this] { BtnLegendeClick(); });
  ImageEtatCours = Etiquette(this, "ImageEtatCours");
  Panelnformations = new QWidget(this);
  Panelnformations->setObjectName(QStringLiteral("Panelnformations"));
  LabelValeurDuree = Etiquette(Panelnformations, "LabelValeurDuree");
  LabelValeurPlace = Etiquette(Panelnformations, "LabelValeurPlace");
  LabelValeurFrequence = Etiquette(Panelnformations, "LabelValeurFrequence");
  LabelCoursNonModifiable = Etiquette(Panelnformations, "LabelCoursNonModifiable");
  LabelCoursNonModifiable->setText(VersQString(Traduire("FicRubriNonModifiables")));
  LabelValeurPlacesLibres = Etiquette(Panelnformations, "LabelValeurPlacesLibres");
  LabelValeurSite = Etiquette(Panelnformations, "LabelValeurSite");
  LabelTiret1 = Etiquette(Panelnformations, "LabelTiret1");
  LabelTiret2 = Etiquette(Panelnformations, "LabelTiret2");
  LabelTiret1->setText(QStringLiteral("  -  "));
  LabelTiret2->setText(QStringLiteral("  -  "));
  LabelValeurEffectif = Etiquette(Panelnformations, "LabelValeurEffectif");
  ImageCoEnseignement = Etiquette(Panelnformations, "ImageCoEnseignement");
  ImageCoEnseignement->setPixmap(Image("CoursCoEnseignement"));
  // Reserves the strip's place in the line of texts. The colours are painted by the sheet's own
  // paintEvent, in the rectangle this widget occupies.
  ImageCouleursPeriodes = new QWidget(Panelnformations);
  ImageCouleursPeriodes->setObjectName(QStringLiteral("ImageCouleursPeriodes"));
  ImageCouleursPeriodes->installEventFilter(this);
  PanelFond = new QWidget(this);
  PanelFond->setObjectName(QStringLiteral("PanelFond"));
  MultiListes = new TXeMultiListes(PanelFond);
  MultiListes->setObjectName(QStringLiteral("MultiListes"));
  MultiListes->SetXeSkinData(Habillage(1));
  // The lists have to exist before DeclarerColonnes, which sets the options of each one.
  MultiListes->SetNombreListes(WinRubri::NombreCategories);
  // The legend of the diagnostic badges, under the lists, hidden at first.
  PanelLegendeInfos = new QWidget(PanelFond);
  PanelLegendeInfos->setObjectName(QStringLiteral("PanelLegendeInfos"));
  PanelLegende = new QWidget(PanelLegendeInfos);
  PanelLegende->setObjectName(QStringLiteral("PanelLegende"));
  FicLegendeDiagnostic::InstallerLegende(PanelLegende);
  PanelLegendeInfos->hide();
  // Loaded once and kept, because they are drawn again at each repaint; the size of poignee_ also
  // defines the area of the grip.
  ajout_ = Image("+AjoutItem");
  poignee_ = Image("AgrandissementFicheCours");
  DeclarerColonnes();
  // A starting size only; AjusterTaille computes the real one when the sheet is filled.
  resize(260, 200);
}

TFicheCours::~TFicheCours() {
  // The main window may delete the sheet while hooks are still installed; the pointer is cleared
  // so that they find null. The comparison leaves it alone if it designates another sheet.
  if (FicRubri::fiche == this) FicRubri::fiche = nullptr;
}

// Gives the lists their two columns, named "1" for the name and "2" for the count, and the
// procedures that draw, edit, select and remove. The title row is drawn by DessinerCreation, the
// rows below by DessinerCellule.
void TFicheCours::DeclarerColonnes() {
  TXeMultiListes& m = *MultiListes;
  const TProcEditionColonne editer = [this](TZemCustomList& l, int, int ligne, bool& continuer,
                                            TypeToucheDeValidation&) {
    continuer = false;
    // Turns the list's row into a data row counted from 1. With the one fixed row set below, list
    // row 1 gives 1 and the title row gives 0, which EditerListe treats as a click on the title.
    EditerListe(MultiListes->IndiceListe(&l), ligne - l.FixedRows() + 1);
  };
  const TProcDessinColonne creation = [this](TZemCustomList& l, int colonne, int, TListZemDrawState,
                                             const QRect& r) { DessinerCreation(l, colonne, r); };
  const TProcDessinColonne cellule = [this](TZemCustomList& l, int colonne, int ligne,
                                            TListZemDrawState etat, const QRect& r) {
    DessinerCellule(l, colonne, ligne - l.FixedRows() + 1, etat.Contient(gdSelected), r);
  };
  // These widths are provisional: resizeEvent sets both columns from the values AjusterTaille
  // computed.
  m.AjouterColonne("1", 85, nullptr, creation, cellule, editer);
  m.AjouterColonne("2", 30, nullptr, creation, cellule, editer);
  // The lists are numbered from 1, while categories count from 0: list 1 is category 0, the
  // subject.
  for (int i = 1; i <= m.NombreListes(); ++i) {
    TXeSkinListe& l = *m.Liste(i);
    l.SetDefaultRowHeight(HauteurLigne);
    TZemOptions o = l.GetZemOptions();
    o.Inclure(AvecCreation);
    o.Inclure(AvecModification);
    o.Inclure(AvecSuppression);
    o.Inclure(AvecMultiSelec);
    l.SetZemOptions(o);
    // The fixed row carries the category's title and count. The conversions between list rows and
    // data rows rest on this number.
    l.SetFixedRows(1);
    l.SetEditable(true);
  }
  m.SurSelection = [this](TZemCustomList& l) { Selection(l); };
  m.SurSuppression = [this](TZemCustomList& l) {
    // The Delete key and a row dragged out both arrive here. The flag tells them apart, and the
    // mouse position is the drop point in the second case.
    SupprimerLigne(MultiListes->IndiceListe(&l), l.SuppressionClavierEnCours(), QCursor::pos());
  };
  // While a block is held, the count column of a resource row says what
  // keeps the resource busy at the block's place.
  m.SurListeAccederHint = [this](TXeSkinListe& l, int colonne, int ligne) -> std::string {
    const int indice = MultiListes->IndiceListe(&l);
    // There is no hint without a resource on the row, outside the count column, or when the held
    // block is not the course on the sheet.
    const TNoeudSelection* n = Noeud(indice, ligne);
    if (!n || l.NomColonne(colonne) != "2" || !BlocTenuSurLaFiche()) return {};
    const std::string cle = F::CleIndiceOccupation(n->Categorie, BadgeTenu(*n));
    return cle.empty() ? std::string() : Traduire(cle);
  };
  m.SurSauverPointeurs = [](TZemCustomList&) {};
  m.SurAccederInfoFantome = [this](TZemCustomList& l, int, int ligne) {
    const TNoeudSelection* n = Noeud(MultiListes->IndiceListe(&l), ligne - l.FixedRows() + 1);
    return n ? WinFicheCours::LibelleNoeud(*n) : std::string();
  };
}

// Finds the node behind data row ligne of a list, both counted from 1. Null covers the title row,
// a row past the end and a node without a number, so callers have to test the result.
const TNoeudSelection* TFicheCours::Noeud(int indice, int ligne) const {
  if (indice < 1 || indice > WinRubri::NombreCategories || ligne < 1) return nullptr;
  const auto categorie = static_cast<std::uint8_t>(indice - 1);
  // The first node of a category is its header, so data row 1 is node 2 of the category.
  const TNoeudSelection* n = WinRubri::NoeudDeCategorie(ligne + 1, categorie, Resume());
  // The category is compared again, so that a row beyond the last one is not answered with a node
  // of the next category.
  return n && n->Categorie == categorie && n->Numero != 0 ? n : nullptr;
}

void TFicheCours::DessinerCreation(TZemCustomList& l, int colonne, const QRect& r) {
  const int indice = MultiListes->IndiceListe(&l);
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  c.Police.setPointSize(7);
  if (colonne == 0) {
    // The subject's list has no "+", nor has any list when the courses cannot be changed or the
    // selection holds séances alone.
    const bool plus = indice >= 2 && modifiable_ && !infos_.SeancesSeules;
    if (plus) c.DessinerImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout_.height()) / 2), ajout_);
    // The title is shifted by the picture's width even when no "+" is drawn, so that the titles
    // line up from list to list.
    c.EcrireTexteCelluleSansFond(r.adjusted(ajout_.width() + 2, 0, 0, 0), 3, 2,
                                 WinFicheCours::TitreCategorie(static_cast<std::uint8_t>(indice - 1)), 0);
  } else {
    // The title row's second cell tells how many rows the list has, not how many courses.
    c.EcrireTexteCelluleSansFond(r, 0, 2, std::to_string(MultiListes->NombreLignes(indice)), DT_CENTER);
  }
  c.Police = avant;
}

void TFicheCours::DessinerCellule(TZemCustomList& l, int colonne, int ligne, bool selectionnee,
                                  const QRect& r) {
  const int indice = MultiListes->IndiceListe(&l);
  const TNoeudSelection* n = Noeud(indice, ligne);
  // A row without a node is left blank; it can be asked for when the list has more rows than the
  // summary now gives.
  if (!n) return;
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  const TColor pinceau = c.CouleurPinceau;
  c.Police.setPointSize(7);
  const bool tenu = BlocTenuSurLaFiche();
  const std::uint8_t genre = WinRubri::GenreDeCategorie(n->Categorie);
  const bool matiere = n->Categorie == WinRubri::CategorieMatiere;
  const auto numero = static_cast<std::uint32_t>(n->Numero);
  constexpr std::uint8_t Professeur = 0, Salle = 4;
  // Only teachers and rooms are asked for their occurrences; the other kinds, and the subject,
  // count as 1.
  const std::int32_t occurrences =
      !matiere && (genre == Professeur || genre == Salle)
          ? WinRessource::NombreDOccurencesRessource(static_cast<TGenreRessource>(genre), numero)
          : 1;
  if (colonne == 0) {
    c.Police.setBold(true);
    const TColor police = c.CouleurPolice;
    // While a block is held: a subject's name in red when subjects clash
    // there, a resource's when courses are in the way.
    if (tenu && !selectionnee &&
        (matiere ? F::MatiereEnAlerte(Reunies(DiagnosticAuBlocTenu(WinGrill::ToutesLesRaisons, 0)))
                 : BadgeTenu(*n).Alerte))
      c.CouleurPolice = CouleurRouge;
    // A copy of the cell that can be narrowed, while r stays whole for the other measures.
    QRect texte = r;
    // A resource of several occurrences tells its count at the end of its
    // name while the badges take the count's column.
    if (tenu && occurrences > 1) {
      // Takes the last 20 pixels of the cell. The right edge of a QRect is inclusive, hence the +
      // 1: in a cell from 0 to 84 the box covers 65 to 84 and the name stops at 64.
      const QRect boite(r.right() + 1 - 20, r.top(), 20, r.height());
      c.EcrireTexteCelluleSansFond(boite, 0, 2, std::to_string(n->Compte), DT_CENTER);
      texte.setRight(boite.left() - 1);
    }
    if (matiere) {
      // Subject 1 gets a white square instead of a colour read from the table.
      const std::int32_t couleur =
          n->Numero > 1 ? WinMatiere::Unite().Valeur(static_cast<std::uint32_t>(n->Numero), &TMatiere::CouleurMatiere) : 0xFFFFFF;
      c.CouleurPinceau = static_cast<TColor>(couleur);
      c.Rectangle(QRect(r.left() + 5, r.top() + 2, 10, r.height() - 4));
      c.CouleurPinceau = pinceau;
    }
    // Told whether the row is a subject, ZoneLibelle gives the area left for the name, beside the
    // colour square if there is one.
    c.EcrireTexteCelluleSansFond(F::ZoneLibelle(texte, matiere), 0, 2, WinFicheCours::LibelleNoeud(*n), 0);
    c.CouleurPolice = police;
  } else if (!tenu || matiere) {
    // The count is written only when it says something: with one course, a count of 1 and a
    // resource of one occurrence the cell stays blank. While a block is held, the badges take this
    // cell on resource rows, so only subjects come here.
    const bool compte = Resume().Cours.Nombre > 1 || n->Compte > 1 || occurrences > 1;
    if (compte) c.EcrireTexteCelluleSansFond(r, 0, 2, std::to_string(n->Compte), DT_CENTER);
  }
  c.Police = avant;
}

void TFicheCours::Selection(TZemCustomList& l) {
  const int indice = MultiListes->IndiceListe(&l);
  // A click in the subject's list leaves the selected resource as it was.
  if (indice < 2) return;
  const auto categorie = static_cast<std::uint8_t>(indice - 1);
  GenreSelectionne = WinRubri::GenreDeCategorie(categorie);
  // Reset before the selection is read, so that an emptied list or a row without a node leaves 0,
  // meaning no resource selected.
  RessourceSelectionnee = 0;
  RangSelectionne = 0;
  TXeSkinListe* liste = MultiListes->Liste(indice);
  if (!liste || liste->NombreLignesSelectionnees() == 0) return;
  const int ligne = liste->LigneSelectionnee(1);
  if (const TNoeudSelection* n = Noeud(indice, ligne)) {
    RessourceSelectionnee = static_cast<std::uint32_t>(n->Numero);
    // The rank in the summary's whole chain: the category's header plus the data row. With a
    // header at rank 4, row 2 has rank 6.
    RangSelectionne = Resume().DebutCategorie[categorie] + ligne;
  }
}

void TFicheCours::EditerListe(int indice, int ligne) {
  if (indice < 1 || indice > WinRubri::NombreCategories) return;
  if (!modifiable_) {
    // The click is refused, with the reason told if there is one; an empty reason makes the
    // refusal silent.
    const std::string raison = WinFicheCours::RaisonNonModifiable(Resume(), Contexte());
    if (!raison.empty()) Informer(raison, Traduire("FicRubriModificationImpossible"));
    return;
  }
  // Séances alone take no new resource (their first rows show no "+").
  if (infos_.SeancesSeules && ligne == 0 && indice >= 2) return;
  // Row 0 is the title row, where the "+" stands, and a lower value is brought up to it.
  WinEdite::ModifierLigneFicheCours(indice, std::max(ligne, 0));
}

// Handles a row leaving its list, by the keyboard or by a drag. A drag can end in three ways:
// ignored, shown in a grid, or treated like the Delete key.
void TFicheCours::SupprimerLigne(int indice, bool auClavier, QPoint depot) {
  // The drop point has a meaning only for a drag, so the keyboard goes straight to the removal.
  if (!auClavier) {
    // A row dropped inside the sheet does nothing; nor does one dropped on a
    // timetable grid, which is there to show the resource, not to take it
    // out of the courses.
    if (frameGeometry().contains(depot)) return;
    // Dropped on a grid of the timetable display, the row's resource is
    // shown in that grid.
    if (DeposerRessourceSurGrille(indice, depot)) return;
    for (TModeleGrilleZoom* g : WinGrill::GrillesOuvertes()) {
      const auto* w = dynamic_cast<const QWidget*>(g);
      if (w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(depot)) return;
    }
  }
  // Tested after the drop on a grid, so a resource can still be dragged into a grid to be shown
  // when the courses cannot be changed. Row 1's list, the subject, has no removal.
  if (!modifiable_ || indice < 2 || indice > WinRubri::NombreCategories) return;
  TXeSkinListe* liste = MultiListes->Liste(indice);
  if (!liste || liste->NombreLignesSelectionnees() == 0) return;
  // Several rows may be selected, but the removal works on the first one.
  const int ligne = liste->LigneSelectionnee(1);
  if (!Noeud(indice, ligne)) return;
  // The row's rank in the summary's chain: the header of its category, then
  // its data rows.
  const auto categorie = static_cast<std::uint8_t>(indice - 1);
  // Set before the call, whose argument is a rank in the chain and does not say which category it
  // falls in.
  WinEdite::CategorieEditee = categorie;
  WinEdite::EnleverRessourceFicheCours(Resume().DebutCategorie[categorie] + ligne);
}

// Offers the drop to the zoom grid display and returns its answer. True stops SupprimerLigne, so
// the row's resource stays in the courses; without that display the result is false.
bool TFicheCours::DeposerRessourceSurGrille(int indice, QPoint depot) {
  TFicheAffGrilleZoom* zoom = FicAffGrilleZoom::FicheAffGrilleZoom;
  if (!zoom || indice < 1 || indice > WinRubri::NombreCategories) return false;
  // The subject's row, or no row selected, gives the grid nothing to show.
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  TXeSkinListe* liste = MultiListes->Liste(indice);
  if (indice >= 2 && liste && liste->NombreLignesSelectionnees() > 0)
    if (const TNoeudSelection* n = Noeud(indice, liste->LigneSelectionnee(1))) {
      genre = WinRubri::GenreDeCategorie(n->Categorie);
      numero = static_cast<std::uint32_t>(n->Numero);
    }
  // Called even when the number is still 0, because the answer also tells whether the drop point
  // belongs to the display.
  return zoom->DeposerRessourceSurGrille(depot, genre, numero);
}

void TFicheCours::DefinirNombresLignes(const TSelectionCours& s) {
  // The summary's count includes the category's header: 4 nodes make 3 rows. A category without
  // nodes would give -1, which is brought to 0.
  for (int i = 1; i <= WinRubri::NombreCategories; ++i)
    MultiListes->SetNombreLignes(i, std::max(s.NombreParCategorie[static_cast<std::size_t>(i - 1)] - 1, 0));
  // There is one badge per row, so a change in the number of rows calls for new ones.
  ConstruireBadges();
}

// Both numbers count from 1, as for Noeud, while the storage counts from 0; outside the range the
// result is null.
TAffichageDiagnostic* TFicheCours::Badge(int indice, int ligne) const {
  if (indice < 1 || indice > static_cast<int>(badges_.size()) || ligne < 1) return nullptr;
  const auto& liste = badges_[static_cast<std::size_t>(indice - 1)];
  return static_cast<std::size_t>(ligne) <= liste.size() ? liste[static_cast<std::size_t>(ligne) - 1] : nullptr;
}

void TFicheCours::ConstruireBadges() {
  for (int indice = 1; indice <= WinRubri::NombreCategories; ++indice) {
    auto& liste = badges_[static_cast<std::size_t>(indice - 1)];
    // Deleted by hand, because their Qt parent is the list's viewport, which stays alive and would
    // keep them.
    for (TAffichageDiagnostic* b : liste) delete b;
    liste.clear();
    TXeSkinListe* l = MultiListes->Liste(indice);
    if (!l) continue;
    const auto categorie = static_cast<std::uint8_t>(indice - 1);
    for (int ligne = 1; ligne <= MultiListes->NombreLignes(indice); ++ligne) {
      // A child of the viewport is placed in the same coordinates as CellRect and is clipped with
      // the rows.
      auto* b = new TAffichageDiagnostic(l->ListeInterne()->viewport());
      b->DefinirGenre(categorie);
      b->AligneADroite = true;
      // Hidden until ReplacerBadges has found a cell for it and something to show.
      b->hide();
      liste.push_back(b);
    }
  }
  MettreAJourBadges();
}

bool TFicheCours::BlocTenuSurLaFiche() const {
  const TSelectionCours& s = Resume();
  // Holding a block is not enough: the sheet has to show that course and no other. The count is
  // tested first, so the first value is read only when it exists.
  return Glissement::BlocTenu.Cours != 0 && s.Cours.Nombre == 1 && s.Cours.Valeur(1) == Glissement::BlocTenu.Cours;
}

F::TBadgeTenu TFicheCours::BadgeTenu(const TNoeudSelection& n) const {
  // A subject belongs to no resource kind, so it collects the reasons of all kinds.
  const std::uint8_t genre = n.Categorie == WinRubri::CategorieMatiere ? WinGrill::ToutesLesRaisons
                                                                       : WinRubri::GenreDeCategorie(n.Categorie);
  const auto numero = static_cast<std::uint32_t>(n.Numero);
  // The reasons are asked for through the function given, one half of the fortnight at a time, so
  // the cost is paid only for the halves BadgeBlocTenu needs.
  return F::BadgeBlocTenu(BlocTenuSurLaFiche(), Glissement::BlocTenu.Semaine, WinGrill::Affichages.GrilleZoomActive,
                          [&](std::uint8_t demi) { return RaisonsAuBlocTenu(genre, numero, demi); });
}

TRaisons TFicheCours::RaisonsAuBlocTenu(std::uint8_t genre, std::uint32_t numero, std::uint8_t semaine) const {
  // Without a held block there is no place to judge: 0 means no reason.
  if (!BlocTenuSurLaFiche()) return 0;
  const Glissement::TBlocTenu& b = Glissement::BlocTenu;
  return WinGrill::RaisonsALaPlace(b.Cours, genre, numero, b.Place, semaine);
}

WinGrill::TDiagnosticALaPlace TFicheCours::DiagnosticAuBlocTenu(std::uint8_t genre, std::uint32_t numero) const {
  // An empty diagnostic plays the same part as the 0 of RaisonsAuBlocTenu, so callers need no test
  // of their own.
  if (!BlocTenuSurLaFiche()) return {};
  const Glissement::TBlocTenu& b = Glissement::BlocTenu;
  return WinGrill::DiagnosticALaPlace(b.Cours, genre, numero, b.Place, b.Semaine);
}

// Gives the existing badges their content from the summary and the held block, then places them.
// It makes and deletes none, so ConstruireBadges has to follow a change in the number of rows.
void TFicheCours::MettreAJourBadges() {
  const bool tenu = BlocTenuSurLaFiche();
  // With no block held the badges have no letters, and take no width for them.
  const int lettres = tenu ? F::NombreGenresDiagnostic() : 0;
  // A table that is not open counts as no period at all.
  const int periodes = WinPeriode::Unite().Handle() ? static_cast<int>(WinPeriode::Unite().Nombre()) : 0;
  for (int indice = 1; indice <= WinRubri::NombreCategories; ++indice) {
    const auto categorie = static_cast<std::uint8_t>(indice - 1);
    const bool matiere = categorie == WinRubri::CategorieMatiere;
    const auto& liste = badges_[static_cast<std::size_t>(indice - 1)];
    for (std::size_t i = 0; i < liste.size(); ++i) {
      TAffichageDiagnostic* b = liste[i];
      const TNoeudSelection* n = Noeud(indice, static_cast<int>(i) + 1);
      // The badge keeps its former content when its row has no node.
      if (!n) continue;
      const auto numero = static_cast<std::uint32_t>(n->Numero);
      // While a block is held: why the subject or the resource cannot take
      // its place, by half of the fortnight (a block of one week kind leaves
      // the other half empty), and the padlock of the courses in the way.
      const F::TBadgeTenu t = BadgeTenu(*n);
      // The reasons a relaxation lifts there too (their pictures framed when
      // alone), and the subjects of the subject rules behind each.
      const WinGrill::TDiagnosticALaPlace d =
          DiagnosticAuBlocTenu(matiere ? WinGrill::ToutesLesRaisons : WinRubri::GenreDeCategorie(categorie), numero);
      b->DefinirNombreLettres(lettres);
      b->DefinirMatieresRaisons(d.Matieres, d.MatieresAssouplies);
      b->DefinirRaisonsLettres(t.Lettres);
      b->DefinirRaisonsLettresAssouplies(d.Assouplies);
      if (matiere) {
        b->DefinirDemiCarresMatiere(tenu);
        b->DefinirRaisonsDemiMatiere(0, t.DemiA);
        b->DefinirRaisonsDemiMatiere(1, t.DemiB);
        // The marks that follow, such as capacity, link periods and padlock, concern resources
        // only.
        continue;
      }
      // These marks come from the summary, not from the held block, so they show at other times
      // too.
      const F::TMarquesRessource m = F::MarquesRessource(Resume(), categorie, numero);
      b->DefinirAucuneSeance(m.NonReparti, m.NonReparti != 0);
      b->DefinirCapacite(m.Capacite);
      // The periods its link meets, when it leaves some of the course's out.
      b->DefinirBarre(!m.CouleursLien.empty(), periodes);
      std::vector<QColor> couleurs;
      for (std::uint32_t c : m.CouleursLien) couleurs.push_back(Qc(static_cast<TColor>(c)));
      b->DefinirCouleursPeriodes(static_cast<int>(couleurs.size()), couleurs);
      b->DefinirDemiCarresRessource(tenu);
      b->DefinirRaisonsDemiRessource(0, t.DemiA);
      b->DefinirRaisonsDemiRessource(1, t.DemiB);
      b->DefinirVerrou(t.Verrou != 0);
      b->DefinirRaisonsVerrou(t.Verrou);
    }
  }
  // Comes last, because the width of a badge depends on the content just given.
  ReplacerBadges();
}

// Puts each badge over its row. It has to run again after a change of content, of column width or
// of window size, as the badges are separate widgets that do not follow the cells.
void TFicheCours::ReplacerBadges() {
  for (int indice = 1; indice <= WinRubri::NombreCategories; ++indice) {
    TXeSkinListe* l = MultiListes->Liste(indice);
    if (!l) continue;
    TZemCustomList& interne = *l->ListeInterne();
    const auto& liste = badges_[static_cast<std::size_t>(indice - 1)];
    for (std::size_t i = 0; i < liste.size(); ++i) {
      TAffichageDiagnostic* b = liste[i];
      // Badge 0 belongs to the first row under the fixed one.
      const QRect cellule = interne.CellRect(0, interne.FixedRows() + static_cast<int>(i));
      const int largeur = b->Modele().Largeur();
      // A row out of sight, or a badge with nothing to show, stays hidden.
      if (cellule.isEmpty() || largeur <= 0) {
        b->hide();
        continue;
      }
      // Beside its name, or in the count's column while a block is held.
      if (BlocTenuSurLaFiche()) {
        const QRect compte = interne.CellRect(1, interne.FixedRows() + static_cast<int>(i));
        b->setGeometry(compte.left(), compte.top(), largeur, compte.height());
      } else {
        // Set against the right end of the name, counting the inclusive edge of a QRect: in a cell
        // ending at 99, a badge 30 wide starts at 70.
        b->setGeometry(cellule.right() + 1 - largeur, cellule.top(), largeur, cellule.height());
      }
      b->show();
    }
  }
}

void TFicheCours::DefinirModifiable(bool modifiable) {
  // Stops here when nothing changes, which spares a redraw of all the lists at each refresh.
  if (modifiable == modifiable_) return;
  modifiable_ = modifiable;
  // The "+" in the title rows depends on this flag.
  MultiListes->InvaliderListes();
}

void TFicheCours::RemplirInformations(const TSelectionCours& s) {
  // Kept in a member because the drawing, the editing and the layout read it long after this call.
  infos_ = WinFicheCours::RemplirInformations(s, Contexte());
  // Comes after infos_ is set, since the title rows redrawn by it also read that structure.
  DefinirModifiable(infos_.Modifiable);
  LabelTitre->setText(VersQString(infos_.Titre));
  LabelTitre->resize(LabelTitre->sizeHint());
  // The size is adjusted after the text is set, as these labels stand in no Qt layout that would
  // do it.
  const auto montrer = [](QLabel* l, bool visible, const std::string& texte) {
    l->setVisible(visible);
    l->setText(VersQString(texte));
    l->adjustSize();
  };
  montrer(LabelValeurDuree, infos_.DureeVisible, infos_.Duree);
  // The dash is part of this text, as for the site and the number of students. The frequency and
  // the strip use separate dash labels instead, because either of them can be missing.
  montrer(LabelValeurPlace, infos_.PlaceVisible, "  -  " + infos_.Place);
  montrer(LabelValeurFrequence, infos_.FrequenceVisible, infos_.Frequence);
  QFont f = LabelValeurFrequence->font();
  f.setUnderline(infos_.FrequenceSoulignee);
  LabelValeurFrequence->setFont(f);
  montrer(LabelValeurPlacesLibres, infos_.PlacesLibresVisible, infos_.PlacesLibres);
  QPalette p = LabelValeurPlacesLibres->palette();
  p.setColor(QPalette::WindowText, infos_.PlacesLibresRouges ? Qt::red : Qt::white);
  LabelValeurPlacesLibres->setPalette(p);
  montrer(LabelValeurSite, infos_.SiteVisible, "  -  " + infos_.Site);
  montrer(LabelValeurEffectif, infos_.EffectifVisible, "  -  " + infos_.Effectif);
  LabelCoursNonModifiable->setVisible(infos_.NonModifiableVisible);
  LabelCoursNonModifiable->adjustSize();
  ImageCoEnseignement->setVisible(infos_.CoEnseignement);
  ImageCouleursPeriodes->setVisible(infos_.BandeVisible);
  ImageCouleursPeriodes->resize(infos_.LargeurBande, 12);
  ImageEtatCours->setVisible(infos_.EtatVisible);
  // A state without a picture gives an empty pixmap, which also clears the former one.
  ImageEtatCours->setPixmap(ImageEtat(infos_.Etat));
  ImageEtatCours->adjustSize();
  // Last, because the positions follow from the texts and visibilities set above.
  DisposerInformations();
}

// Lays the visible pieces out on two lines, from left to right, and derives from them the header's
// height and the width that AjusterTaille starts from.
void TFicheCours::DisposerInformations() {
  // Both dashes start hidden and are shown again only where they separate something.
  LabelTiret1->hide();
  LabelTiret2->hide();
  int haut = 2;
  if (infos_.NonModifiableVisible) {
    LabelCoursNonModifiable->resize(LabelCoursNonModifiable->sizeHint());
    LabelCoursNonModifiable->move(8, 2);
    // The notice takes a line of its own, and the two lines of texts move below it.
    haut = LabelCoursNonModifiable->geometry().bottom() + 3;
  }
  // One height serves both lines and the strip: that of a text, at least 12 pixels.
  const int h = std::max(LabelValeurFrequence->sizeHint().height(), 12);
  int x = 8;
  // Hidden labels have no size of their own yet: each takes its hint.
  const auto placer = [&](QWidget* w, int y) {
    if (qobject_cast<QLabel*>(w)) w->resize(w->sizeHint());
    // x is shared with the enclosing function, so each piece placed pushes the next one to the
    // right.
    w->move(x, y);
    x += w->width();
  };
  // Placed without a test of its visibility: it opens the line.
  placer(LabelValeurDuree, haut);
  if (infos_.PlaceVisible) placer(LabelValeurPlace, haut);
  if (infos_.FrequenceVisible || infos_.BandeVisible) {
    // The first dash comes before whichever follows, the frequency or the strip; the second is
    // needed only when both are there.
    LabelTiret1->show();
    LabelTiret1->adjustSize();
    placer(LabelTiret1, haut);
  }
  if (infos_.FrequenceVisible) placer(LabelValeurFrequence, haut);
  if (infos_.BandeVisible) {
    if (infos_.FrequenceVisible) {
      LabelTiret2->show();
      LabelTiret2->adjustSize();
      placer(LabelTiret2, haut);
    }
    ImageCouleursPeriodes->resize(infos_.LargeurBande, h);
    placer(ImageCouleursPeriodes, haut);
  }
  // The end of the first line is noted before x goes back to 8 for the second.
  int droite = x;
  const int haut2 = haut + h + 1;
  x = 8;
  if (infos_.PlacesLibresVisible) placer(LabelValeurPlacesLibres, haut2);
  if (infos_.SiteVisible) placer(LabelValeurSite, haut2);
  if (infos_.EffectifVisible) placer(LabelValeurEffectif, haut2);
  if (infos_.CoEnseignement) {
    x += 10;
    placer(ImageCoEnseignement, haut2);
  }
  // The widest of the two lines and of the notice decides the width.
  droite = std::max({droite, x, infos_.NonModifiableVisible ? LabelCoursNonModifiable->geometry().right() : 0});
  const int titreBas = LabelTitre->y() + LabelTitre->height();
  // For 2 rows, a text height of 13 and a title ending at 20, the header is 2 * 14 + 20 + 10 = 58
  // high. The panel below then starts at 23 and is 33 high, which leaves 2 pixels before the lists
  // at 58.
  hauteurEntete_ = infos_.Rangees * (h + 1) + titreBas + 10;
  largeurInformations_ = droite + 8;
  Panelnformations->setGeometry(Marge, titreBas + 3, droite + 8, hauteurEntete_ - titreBas - 5);
  ImageEtatCours->move(4, 4);
}

namespace {
// The band kept under the lists for the grip. The automatic height, the minimum height and the
// placing of the lists all count it.
constexpr int HauteurPoignee = 12;
}

void TFicheCours::AjusterTaille() {
  // The name column as wide as the longest label, at least 106 pixels.
  QFont gras = font();
  // Bold and 7 points, as DessinerCellule writes the names; measured in another font, the column
  // would not fit them.
  gras.setBold(true);
  gras.setPointSize(7);
  const QFontMetrics m(gras);
  std::vector<F::TLibelleLargeur> libelles;
  // Header nodes have the number 0 and are not drawn as rows, so they do not count.
  for (const TNoeudSelection* n = Resume().Noeuds.get(); n; n = n->Suivant.get())
    if (n->Numero != 0)
      libelles.push_back({m.horizontalAdvance(VersQString(WinFicheCours::LibelleNoeud(*n))),
                          n->Categorie == WinRubri::CategorieMatiere});
  auto& periodes = WinPeriode::Unite();
  // One less than the number of periods. With one period, or no open table, it is not above 0 and
  // no width is kept for a strip.
  const int q = periodes.Handle() ? static_cast<int>(periodes.Nombre()) - 1 : 0;
  F::TEntreeLargeurs e;
  e.LargeurInformations = largeurInformations_;
  e.LargeurNoms = F::LargeurNoms(libelles, q > 0 ? F::LargeurBandePeriodes(q) : 0);
  e.Colonne3 = TXeMultiListes::LargeurAscenseur() - 2;
  e.LegendeVisible = legende_;
  if (BlocTenuSurLaFiche()) {
    // As wide as a badge with its two halves and its letters.
    WinLegendeDiagnostic::TBandeDiagnostic modele;
    // This strip is measured and never shown. It has to be set like the badges of
    // MettreAJourBadges, or the column would not match them.
    modele.DefinirDemiCarresRessource(true);
    modele.DefinirNombreLettres(F::NombreGenresDiagnostic());
    e.LargeurBadge = modele.Largeur();
  }
  // The legend's texts read whole.
  e.LargeurLegende = PanelLegende->sizeHint().width();
  const F::TLargeurs l = F::Largeurs(e);
  colonne1_ = l.Colonne1;
  colonne2_ = l.Colonne2;
  const int legende = legende_ ? PanelLegende->sizeHint().height() : 0;
  // A height set by the user wins; 0 or less means that none was chosen. Otherwise the lists get
  // what they ask for, up to 560 pixels: with a header of 58, lists of 200 and no legend, 58 + 200
  // + 1 + 0 + 12 + 4 = 275.
  int hauteur = hauteurChoisie_;
  if (hauteur <= 0)
    hauteur = hauteurEntete_ + std::min(MultiListes->HauteurListes(), 560) + 1 + legende + HauteurPoignee + 4;
  // The minimum also applies to the height the user chose, as the header or the legend may have
  // grown since.
  resize(l.Client, std::max(hauteur, HauteurMinimale()));
  // A resize to the same size lays nothing out again.
  resizeEvent(nullptr);
}

int TFicheCours::HauteurMinimale() const {
  std::vector<int> listes;
  // Each list keeps its title and at most one row, and a line of 1 pixel between rows: 2 * 17 + 2
  // = 36 for a list with rows, 17 + 2 = 19 for an empty one.
  for (int i = 1; i <= MultiListes->NombreListes(); ++i)
    listes.push_back((1 + std::min(MultiListes->NombreLignes(i), 1)) * (HauteurLigne + 1) + 2);
  return F::HauteurMinimale(listes, legende_ ? PanelLegende->sizeHint().height() : 0, hauteurEntete_,
                            HauteurPoignee);
}

QRect TFicheCours::RectanglePoignee() const {
  // Computed from the present size at each call, so the painting and the mouse tests agree after a
  // resize.
  return QRect((width() - poignee_.width()) / 2, height() - 2 - poignee_.height(), poignee_.width(),
               poignee_.height());
}

void TFicheCours::BtnLegendeClick() {
  legende_ = !legende_;
  BtnLegende->setChecked(legende_);
  BtnLegende->setToolTip(VersQString(Traduire(legende_ ? "FicRubriMasquerLegende" : "FicRubriMontrerLegende")));
  // Measured whether the legend is being shown or hidden, since the same amount is added or taken
  // away.
  const int legende = PanelLegende->sizeHint().height();
  PanelLegendeInfos->setVisible(legende_);
  // A height the user chose grows or shrinks by the legend's.
  if (hauteurChoisie_ > 0) hauteurChoisie_ += legende_ ? legende : -legende;
  RafraichirFiche();
  // Needed in both cases: RafraichirFiche changes the size only when a block has just been taken
  // or let go.
  AjusterTaille();
}

// The light refresh: same summary, same number of rows, new texts and badge contents. A summary
// with other rows has to go through DefinirNombresLignes first.
void TFicheCours::RafraichirFiche() {
  const bool tenu = BlocTenuSurLaFiche();
  MultiListes->InvaliderListes();
  RemplirInformations(Resume());
  MettreAJourBadges();
  // The count's column takes the badges while a block is held, and gives
  // them back after.
  if (tenu != badgesEnColonne_) {
    // Remembered so that the size is adjusted on the change alone, and not at each step of the
    // block over the grid.
    badgesEnColonne_ = tenu;
    AjusterTaille();
  }
  // The lists repaint themselves; this is for the body, which carries the period strip.
  update();
}

// Moves the sheet sideways when it would cover the course's block in the zoom grid. Each missing
// condition, such as no open grid, a hidden one or a course without a place, ends it with the
// sheet where it is.
void TFicheCours::PlacerPresDuBloc() {
  if (!WinGrill::Affichages.GrilleZoomActive || Resume().Cours.Nombre == 0) return;
  const auto& grilles = WinGrill::GrillesOuvertes();
  if (grilles.empty()) return;
  // Only grids of this class give the cell geometry used below; the first open grid is the one
  // considered.
  auto* grille = dynamic_cast<TCustomGrilleZoom*>(grilles.front());
  if (!grille || !grille->isVisible()) return;
  TCours k{};
  // The first course of the summary stands for the others.
  if (!WinCours::Unite().CopierArticle(Resume().Cours.Valeur(1), &k)) return;
  const TypeInfosBase& p = WinPreference::InfosBaseCourante();
  // Places run from 0 to PlacesParSemaine - 1; a course outside that range has no block on the
  // grid.
  if (k.Place < 0 || k.Place >= p.PlacesParSemaine) return;
  // The corner of the first cell gives both title sizes: what lies left of it is the row titles,
  // what lies above it the column titles.
  const QRect origine = grille->RectCellule({0, 0});
  WinFicheCours::TGeometrieGrille g;
  g.LargeurTitresLignes = origine.left();
  g.HauteurTitresColonnes = origine.top();
  g.LargeurColonne = grille->ColWidth();
  g.HauteurLigne = grille->RowHeight();
  g.PlacesParJour = p.PlacesParJour;
  const WinFicheCours::TRect b = WinFicheCours::RectangleBloc(k.Place, k.Duree, g);
  // The block's rectangle is relative to the widget that holds the cells, so it must be that one
  // which converts it to screen coordinates.
  QWidget* panneau = grille->PanneauCellules() ? grille->PanneauCellules() : grille;
  const QPoint hg = panneau->mapToGlobal(QPoint(b.Gauche, b.Haut));
  const QPoint bd = panneau->mapToGlobal(QPoint(b.Droite, b.Bas));
  const QRect moi = frameGeometry();
  // This rectangle has exclusive right and bottom edges and QRect inclusive ones, hence the + 1: a
  // frame 100 wide at 0 has a right() of 99 and gives 100.
  const WinFicheCours::TRect f{moi.left(), moi.top(), moi.right() + 1, moi.bottom() + 1};
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  const int bureau = ecran ? ecran->availableGeometry().left() : 0;
  const int gauche = WinFicheCours::GaucheFichePresDuBloc(f, {hg.x(), hg.y(), bd.x(), bd.y()}, bureau);
  // The top does not change, and a sheet that is already clear is not moved at all.
  if (gauche != moi.left()) move(gauche, moi.top());
}

void TFicheCours::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath chemin;
  // Shrunk by half a pixel on each side, so that the outline 1 pixel wide falls on whole pixels
  // and is not cut at the window's edge.
  chemin.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Rayon, Rayon);
  p.fillPath(chemin, Qc(CouleurFond));
  p.setPen(QPen(Qt::black, 1));
  p.drawPath(chemin);
  // The grip at the bottom centre.
  p.drawPixmap(RectanglePoignee().topLeft(), poignee_);
  // The period strip of the course.
  if (infos_.BandeVisible && infos_.CoursBande != 0) {
    // The strip's geometry is relative to its panel, so the panel's position is added to paint it
    // from the sheet.
    const QRect r = ImageCouleursPeriodes->geometry().translated(Panelnformations->pos());
    // White first, for the parts of the strip that no period box covers.
    p.fillRect(r, Qt::white);
    for (const auto& b : WinAffCoursCellules::CasesPeriodes(infos_.CoursBande, r.left(), r.top(), r.right() + 1,
                                                             r.bottom() + 1, true, false,
                                                             WinAffCours::DomaineAffichage()))
      p.fillRect(QRect(b.Gauche, b.Haut, b.Droite - b.Gauche, b.Bas - b.Haut), Qc(static_cast<TColor>(b.Couleur)));
  }
}

// The event is not read, and must not be: AjusterTaille calls this with null to lay the parts out
// again at an unchanged size.
void TFicheCours::resizeEvent(QResizeEvent*) {
  BoutonFermer->move(width() - BoutonFermer->width() - 2, 1);
  // Placed from the close button, which therefore has to be moved first.
  BtnLegende->move(BoutonFermer->x() - 3 - BtnLegende->width(), 1);
  // The sizes are kept from going below 0 when the window is smaller than its header and margins.
  PanelFond->setGeometry(Marge, hauteurEntete_, std::max(width() - 2 * Marge, 0),
                         std::max(height() - hauteurEntete_ - HauteurPoignee - 2, 0));
  const int legende = legende_ ? PanelLegende->sizeHint().height() : 0;
  // The lists give up the legend's height, and the legend takes the bottom of the panel.
  const int listes = std::max(PanelFond->height() - legende, 0);
  MultiListes->setGeometry(0, 0, PanelFond->width(), listes);
  PanelLegendeInfos->setGeometry(0, listes, PanelFond->width(), legende);
  PanelLegende->setGeometry(0, 0, PanelFond->width(), legende);
  const int colonne2 = colonne2_;
  MultiListes->SetLargeurColonne(2, colonne2);
  // The name column takes its computed width, but no more than what the count column, the scroll
  // bar and 4 pixels leave, and no less than 40. If the scroll bar is 17 wide, a panel of 216 with
  // a count column of 40 leaves 155, so a width of 150 is kept.
  MultiListes->SetLargeurColonne(
      1, std::max(std::min(colonne1_, PanelFond->width() - colonne2 - TXeMultiListes::LargeurAscenseur() - 4), 40));
  // The cells have just moved, and the badges have to be put back over them.
  ReplacerBadges();
}

void TFicheCours::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    // The key stops here and is not passed on to the parent.
    return;
  }
  QWidget::keyPressEvent(e);
}

// A press on the grip or the bottom edge sets the height; anywhere else on
// the body it drags the window.
void TFicheCours::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  // The last 7 pixels of the height act as the grip over the full width of the sheet.
  if (RectanglePoignee().contains(p) || p.y() >= height() - 7) {
    redimensionnement_ = true;
    return;
  }
  deplacementEnCours_ = true;
  // The distance from the sheet's corner to the pointer is kept, so the point that was grabbed
  // stays under the pointer during the drag.
  deplacement_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TFicheCours::mouseMoveEvent(QMouseEvent* e) {
  // This position is relative to the sheet and suits the resize, where the top stays fixed. The
  // drag uses the global position instead, because the sheet itself moves under the pointer.
  const QPoint p = e->position().toPoint();
  if (!(e->buttons() & Qt::LeftButton))
    setCursor(RectanglePoignee().contains(p) || p.y() >= height() - 7 ? Qt::SizeVerCursor : Qt::ArrowCursor);
  else if (redimensionnement_)
    resize(width(), std::max(p.y() + 2, HauteurMinimale()));
  else if (deplacementEnCours_)
    move(e->globalPosition().toPoint() - deplacement_);
}

void TFicheCours::mouseReleaseEvent(QMouseEvent*) {
  // From now on AjusterTaille keeps this height instead of fitting the lists. A simple click on
  // the grip is enough to fix it.
  if (redimensionnement_) hauteurChoisie_ = height();
  // Both modes end at the release, whichever was active, so the next press starts afresh.
  redimensionnement_ = false;
  deplacementEnCours_ = false;
}

}  // namespace zem
