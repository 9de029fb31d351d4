/*
 * Shows the subjects in an editable, sortable, multi-selection list and keeps the shared
 * selection, the current subject and the sort requests in step with the user. DefinirColonnes ties
 * each column to its drawing and editing procedures; drawing reads rows of SourceMatieres, while
 * edits write through WinAffMatiere or WinMatiere. Actualiser reloads the rows and reselects them,
 * and ActualiserMatiereCourante carries the selection the other way, into the shared list state.
 * Further procedures serve a list that pairs subjects with GEP subjects and store a sort value in
 * the subject records.
 */
#include "ui/lists/FicListeMatiere.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <utility>

#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Xi.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/DessinsGEPClasses.h"
#include "ui/lists/FicChoixFamille.h"
#include "ui/lists/FicElevesParStructure.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinColorDialog.h"

namespace zem {

namespace DListeMatiere {

using Traduction::Traduire;
namespace M = WinAffMatiere;

const Traduction::TTexte TextesListeMatiere[] = {
    {"FicListeMatieresTitre", "Matières"},
    {"FicListeMatieresTitreLong", "Liste des matières"},
    {"FicListeMatieresATitre", "Matières et contraintes entre matières"},
    {"FicListeMatiereNouveauCourt", "Nouvelle"},
    {"FicListeMatiereNouveauLong", "Nouvelle matière"},
    {"FicListeMatiereHintPersonnaliserListe", "Personnaliser la liste des matières"},
    {"FicListeMatiereHintCouleur", "Couleur de la matière"},
    {"FicListeMatiereHintCode", "Code de la matière"},
    {"FicListeMatiereHintLibelle", "Libellé de la matière"},
    {"FicListeMatiereHintDiscipline", "Discipline de la matière"},
    {"FicListeMatiereHintEffectifParGroupe", "Nombre d'élèves par groupe"},
    {"FicListeMatiereHintFamille", "Sous-famille de la matière dans la famille affichée"},
    {"WinConstNouveau", "Nouveau"},
    {"FicRessoDisciplines", "Disciplines"},
    {"FicRessoBoutonFermer", "Fermer"},
};

constexpr std::uint8_t Genre = WinColon::GenreMatieres;

// The list window shown now (its list's procedures read it).
TFicheListeMatieres* fenetre = nullptr;

// Turns a grid row into a source rank, which is 1 on the first row below the fixed ones. With two
// fixed rows, grid row 2 gives 2 - 2 + 1 = 1 and grid row 5 gives 4. Callers test the result for
// null before using it.
const TLigneMatiere* LigneDe(TZemCustomList& liste, int ligne) {
  return M::SourceMatieres().Ligne(static_cast<std::uint32_t>(ligne - liste.FixedRows() + 1));
}
// Same arithmetic as LigneDe, but gives the subject's number. The editors read 0 as "no subject on
// this row" and leave without touching anything.
std::uint32_t MatiereDe(TZemCustomList& liste, int ligne) {
  return M::SourceMatieres().Numero(static_cast<std::uint32_t>(ligne - liste.FixedRows() + 1));
}
// The creation row is the last fixed one, so row 1 when there are two. In consultation there is
// one fixed row and this matches the title row, but DefinirColonnes then gives the columns no
// editor.
bool LigneCreation(TZemCustomList& liste, int ligne) { return ligne == liste.FixedRows() - 1; }

void Ecrire(TZemCustomList& l, const QRect& r, int margeH, const std::string& texte,
            std::uint32_t format) {
  l.Canvas().EcrireTexteCellule(r, margeH, 2, texte, format);
}

// The title of a subject column: bold, its long title when it fits, else its short one.
void Titre(TZemCustomList& l, int ligne, const QRect& r, const char* nom, int margeH) {
  if (ligne != 0) return;
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  c.Police.setBold(true);
  std::string texte;
  if (const TColonneListe* col = WinColon::ChercherColonne(WinAffichage::GroupeDeTravailCourant,
                                                           Genre, nom)) {
    texte = col->TitreLong;
    // The font is already bold at this point, so the width measured is the width drawn. The margin
    // counts on both sides: in a cell 96 wide with a margin of 5, the long title is kept up to 86.
    if (c.LargeurTexte(texte) > r.width() - 2 * margeH) texte = col->TitreCourt;
  }
  Ecrire(l, r, margeH, texte, DT_CENTER);
  // The canvas is shared with the cells drawn next, which would otherwise come out bold.
  c.Police = avant;
}

// After an entry: the subjects sorted again when sorted by that column.
void Retrier(bool continuer, std::uint8_t critere) {
  // No sort is requested while the entry moves on to another cell, since reordering the rows would
  // put a different subject under it. The editors use these criteria: 1 colour, 2 code, 3 label, 4
  // discipline, 5 group size.
  if (continuer || WinTri::Etat().CritereMatieres != critere) return;
  WinTri::Etat().MatieresATrier = true;
  WinTri::DemanderTriMatieres(0, true, true);
}

bool Saisir(TZemCustomList& l, int col, int ligne, int longueur, bool nombre,
            TypeToucheDeValidation& touche, std::string& texte, bool refuserVide = false) {
  return Saisies::SaisirTexteCelluleListe(l, nombre ? Saisies::stEntier : Saisies::stChaine, col,
                                          ligne, longueur, true, refuserVide, nullptr, touche,
                                          texte);
}

// The entry goes on to another cell only if the text was accepted and the list is not in its
// modification state. EtatEdition is tested as a bit mask here, so other bits do not disturb the
// test.
bool Poursuivre(TZemCustomList& l, bool valide) {
  return valide && (l.EtatEdition() & eeModification) == 0;
}

// ---- Cells

void DessinerCouleur(TZemCustomList& l, int ligne, const QRect& r) {
  // A row without a subject is left as it is, with no fill.
  if (const TLigneMatiere* m = LigneDe(l, ligne)) {
    l.Canvas().CouleurPinceau = static_cast<TColor>(m->Couleur);
    l.Canvas().RemplirRect(r);
  }
}

// The creation row has three looks: nothing in consultation, the pending label while a creation is
// running, and otherwise the word "Nouveau" in small bold type as an invitation to click.
void DessinerCreationLibelle(TZemCustomList& l, const QRect& r) {
  if (WinFichier::EnConsultation()) return;
  TCanevas& c = l.Canvas();
  if (l.EtatEdition() == eeCreation) {
    c.CouleurPinceau = clWhite;
    Ecrire(l, r, 3, std::string(M::MatiereEnCreation().Libelle), DT_LEFT);
    return;
  }
  const QFont avant = c.Police;
  const TColor couleur = c.CouleurPolice;
  c.Police.setBold(true);
  c.Police.setPointSize(WinAffichage::PolicesLarges ? 8 : 7);
  c.CouleurPolice = 0x800000;  // navy
  Ecrire(l, r, 3, Traduire("WinConstNouveau"), DT_CENTER);
  c.Police = avant;
  c.CouleurPolice = couleur;
}

// ---- Edits

void EditerLibelle(TZemCustomList& l, int col, int ligne, bool& continuer,
                   TypeToucheDeValidation& touche) {
  // A creation is spread over two cells. This one starts it, first with an empty label before the
  // entry opens and then with the validated text; EditerCode finishes it. An existing subject is
  // instead changed at once.
  const bool creation = LigneCreation(l, ligne);
  const std::uint32_t matiere = creation ? 0 : MatiereDe(l, ligne);
  if (!creation && matiere == 0) return;
  if (creation) M::CommencerCreationMatiere("");
  std::string texte = creation ? std::string(M::MatiereEnCreation().Libelle)
                               : std::string(WinMatiere::LibelleMatiere(matiere));
  // A subject is never made without a label.
  const bool valide = Saisir(l, col, ligne, 30, false, touche, texte, creation);
  continuer = Poursuivre(l, valide);
  if (!valide) return;
  if (creation) {
    M::CommencerCreationMatiere(texte);
    return;
  }
  M::ModifierLibelleMatiere(matiere, texte);
  Retrier(continuer, 3);
}

void EditerCode(TZemCustomList& l, int col, int ligne, bool& continuer,
                TypeToucheDeValidation& touche) {
  const bool creation = LigneCreation(l, ligne);
  const std::uint32_t matiere = creation ? 0 : MatiereDe(l, ligne);
  if (!creation && matiere == 0) return;
  // A creation opens on a proposed code, so the user can validate without typing; an existing
  // subject opens on its own code.
  std::string texte =
      creation ? M::CodeProposeMatiere() : std::string(WinMatiere::CodeMatiere(matiere));
  const bool valide = Saisir(l, col, ligne, 6, false, touche, texte);
  continuer = Poursuivre(l, valide);
  if (!valide) return;
  if (creation) {
    // Completes the subject whose label was given in EditerLibelle, which is why RestaurerColonnes
    // places the label before the code in the entry order. If the completion fails, the chain of
    // entries stops here.
    if (!M::TerminerCreationMatiere(texte)) continuer = false;
    return;
  }
  M::ModifierCodeMatiere(matiere, texte);
  Retrier(continuer, 2);
}

void EditerCouleur(TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
  if (LigneCreation(l, ligne)) return;
  const std::uint32_t matiere = MatiereDe(l, ligne);
  if (matiere == 0) return;
  const std::int32_t avant = WinMatiere::CouleurMatiereMatiere(matiere);
  // Decided from the colour before the change. Filling in a subject that still had the default
  // colour leads on to the next one, whereas correcting a colour already chosen ends after that
  // subject. Cancelling the dialog also ends it.
  continuer = avant == WinMatiere::CouleurParDefaut;
  TXebsSkinColorDialog dialogue(&l);
  dialogue.Color = static_cast<TColor>(avant);
  if (!dialogue.Execute()) {
    continuer = false;
    return;
  }
  WinMatiere::ModifierCouleurMatiereMatiere(matiere, static_cast<std::int32_t>(dialogue.Color));
  Retrier(continuer, 1);
}

void EditerEffectif(TZemCustomList& l, int col, int ligne, bool& continuer,
                    TypeToucheDeValidation& touche) {
  if (LigneCreation(l, ligne)) return;
  const std::uint32_t matiere = MatiereDe(l, ligne);
  if (matiere == 0) return;
  const std::int32_t avant = WinMatiere::EffectifParGroupeMatiere(matiere);
  std::string texte = IntToStr(avant);
  const bool valide = Saisir(l, col, ligne, 3, true, touche, texte);
  continuer = Poursuivre(l, valide);
  if (!valide) return;
  // Same rule as for the colour: the entry runs on down the column only when the size was 0, that
  // is, not yet given.
  continuer = continuer && avant == 0;
  // An empty text and a text that is not a number both store 0, so clearing the cell removes the
  // size. "24" stores 24.
  const std::int32_t valeur = texte.empty() ? 0 : StrToIntDef(texte, 0);
  WinMatiere::ModifierEffectifParGroupeMatiere(matiere, valeur);
  M::ApresModificationMatiere(matiere);
  // Only the flag is raised here; the sort request itself comes from SurTerminerEdition when the
  // editing ends.
  if (WinTri::Etat().CritereMatieres == 5) WinTri::Etat().MatieresATrier = true;
}

}  // namespace DListeMatiere

using namespace DListeMatiere;

// ---- The shared part

void TCustomFicheListeMatieres::RecupereSelection(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  // The list knows selected rows by rank, and a rank has a meaning only against the current
  // source, so the source is brought up to date before ranks are turned into subject numbers.
  M::ActualiserSourceMatieres();
  // Selected rows are counted from 1. A rank that no longer has a subject yields 0 and is skipped,
  // so the result can be shorter than the selection.
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t m =
            M::SourceMatieres().Numero(static_cast<std::uint32_t>(l->LigneSelectionnee(i))))
      Traces::InsererTrie(m, liste);
}

void TCustomFicheListeMatieres::AppliquerSelection(const TListeNumeros& liste) {
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  M::ActualiserSourceMatieres();
  l->ViderSelection();
  // The way back from RecupereSelection, from numbers to ranks. A subject that is not among the
  // displayed rows has rank 0 and is passed over, so fewer rows may be selected than the list
  // holds.
  for (std::uint32_t p = 1; p <= liste.Nombre; ++p)
    if (const std::uint32_t r = M::SourceMatieres().RangDe(liste.Valeur(p)))
      l->SelectionnerLigne(static_cast<int>(r));
  l->Invalider();
}

bool TCustomFicheListeMatieres::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                                  std::uint32_t& genre,
                                                  std::uint32_t& numeroElement,
                                                  std::uint32_t& genreElement) {
  // Both genres are returned as 0 and both numbers name the same subject. An unknown element gives
  // 0 and false. For a known one the call also moves the subject table to that record, which code
  // relying on the current record must expect.
  genre = genreElement = 0;
  const bool existe = WinMatiere::Unite().Existe(element);
  numero = numeroElement = existe ? element : 0;
  if (existe) WinMatiere::AllerALaMatiere(element);
  return existe;
}

void TCustomFicheListeMatieres::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                                  std::int32_t& selectionnes) {
  total = affiches = selectionnes = 0;
  // With no table open the count is taken as 0, and the three counters stay at 0.
  const std::uint32_t n = WinMatiere::Unite().Handle() ? WinMatiere::NombreDeMatieres() : 0;
  if (n == 0) return;
  // One record is left out, the default subject, which CalculerValeursTriMatieresGEP skips too. A
  // table of 25 records therefore reports 24.
  total = static_cast<std::int32_t>(n) - 1;
  affiches = static_cast<std::int32_t>(M::NombreMatieresExtraites());
  if (TXeSkinListe* l = RecupereListe()) selectionnes = l->NombreLignesSelectionnees();
}

// ---- The window

TFicheListeMatieres::TFicheListeMatieres(QWidget* parent) : TCustomFicheListeMatieres(parent) {
  setObjectName(QStringLiteral("FicheListeMatieres"));
  // The title and the list hang from this panel and not from the window itself, so that Afficher
  // can lend the whole block to another parent and Masquer can take it back.
  PanelFenetreMatieres = new QWidget(this);
  PanelFenetreMatieres->setObjectName(QStringLiteral("PanelFenetreMatieres"));
  PanelTitreMatieres = new TXeSkinPanelTitre(PanelFenetreMatieres);
  PanelTitreMatieres->setObjectName(QStringLiteral("PanelTitreMatieres"));
  PanelListeMatieres = new QWidget(PanelFenetreMatieres);
  PanelListeMatieres->setObjectName(QStringLiteral("PanelListeMatieres"));
  ListeMatieres = new TXeSkinListe(PanelListeMatieres);
  ListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
  ListeMatieres->SetXeSkinData(Habillage(1));
  MenuFamilles = new QMenu(this);
  MenuFamilles->setObjectName(QStringLiteral("PopUpDonnees"));
  // FormCreate.
  ListeMatieres->SetLibelleCreationCourt(Traduire("FicListeMatiereNouveauCourt"));
  ListeMatieres->SetLibelleCreationLong(Traduire("FicListeMatiereNouveauLong"));
  ListeMatieres->SetAvecBoutonCle(true);
  ListeMatieres->SetBulleBoutonCle(Traduire("FicListeMatiereHintPersonnaliserListe"));
  TitreCourt = Traduire("FicListeMatieresTitre");
  TitreLong = Traduire("FicListeMatieresTitreLong");
  fenetre = this;
}

TFicheListeMatieres::~TFicheListeMatieres() {
  // A window created later has already put its own address here, and destroying an older one must
  // not erase it.
  if (fenetre == this) fenetre = nullptr;
}

void TFicheListeMatieres::Afficher(QWidget* parent, std::uint16_t options) {
  WinAffichage::TypeListeAffichee = 0;
  // Hidden while the columns, the parent and the title change, then shown again near the end.
  // Changing the parent of a Qt widget hides it as well, so the later show() is needed in either
  // case.
  PanelFenetreMatieres->hide();
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant;
  ListeMatieres->SetEditable(groupe >= 1 && groupe <= 3);
  DefinirColonnes();
  PanelFenetreMatieres->setParent(parent ? parent : this);
  const TAffichageZEM* a = RecupereAffichage();
  // On the MAT tab of the CONT display the list stands beside the constraints: it takes the longer
  // title and its selection label is hidden. No display, or a display without a tab, counts as the
  // ordinary case.
  const bool contraintes = a && a->Code() == "CONT" && a->Onglet() &&
                           a->Onglet()->Code() == "MAT";
  TitreLong = Traduire(contraintes ? "FicListeMatieresATitre" : "FicListeMatieresTitreLong");
  PanelTitreMatieres->SetCaption(RecupereTitre(options));
  // The title's button: the default sizes of next year's structures, a
  // change of the base offered in the forecast work group only, and never to a
  // base opened in consultation.
  PanelTitreMatieres->SetBoutonConfiguration(groupe == 1 && !WinFichier::EnConsultation());
  // The rows are reloaded only if a default really changed. Mode 0 keeps the current subject and
  // does not refresh the rest of the display.
  PanelTitreMatieres->OnConfigurationClick = [this] {
    if (FicElevesParStructure::ModifierEffectifsParDefaut()) Actualiser(0);
  };
  PanelTitreMatieres->SetBoutonFermer(false);
  // The column changes hide the list while it is out of sight: shown again.
  ListeMatieres->show();
  if (TInfosLibelle* s = ListeMatieres->GetLibelleSelection()) s->setVisible(!contraintes);
  PanelFenetreMatieres->show();
  // Comes after DefinirColonnes, which rebuilds the list; the selection survives in the shared
  // state and is put back from there.
  AppliquerSelection(WinAffichage::InfosListe(1).Selection);
}

void TFicheListeMatieres::DefinirColonnes() {
  TXeSkinListe& l = *ListeMatieres;
  // Afficher runs this each time the list is shown, so the old columns go first; otherwise each
  // display would add a second set.
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  // The options are read, altered and written back whole, which preserves those not named here.
  // Each branch sets all three editing options, because the previous display may have been in the
  // other mode.
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  if (consultation) {
    o.Exclure(AvecSuppression);
    o.Exclure(AvecCreation);
    o.Exclure(AvecModification);
  } else {
    o.Inclure(AvecSuppression);
    o.Inclure(AvecCreation);
    o.Inclure(AvecModification);
  }
  l.SetZemOptions(o);
  // A title row, then the creation row.
  l.SetFixedRows(consultation ? 1 : 2);
  using P = TProcDessinColonne;
  using E = TProcEditionColonne;
  // The closure keeps the pointer nom, not a copy of the text, and is called long after this
  // method returns. It must therefore be given string literals, which last as long as the program.
  const auto titre = [](const char* nom, int marge) -> P {
    return [nom, marge](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
      Titre(li, r, rect, nom, marge);
    };
  };
  // Takes a pointer to a member of the row, so that the code, label, discipline, size and
  // sub-family columns share one drawing procedure. A row without a subject draws nothing.
  const auto texteCellule = [](std::string TLigneMatiere::*champ, int marge, std::uint32_t format) -> P {
    return [champ, marge, format](TZemCustomList& li, int, int r, TListZemDrawState,
                                  const QRect& rect) {
      if (const TLigneMatiere* m = LigneDe(li, r)) Ecrire(li, rect, marge, m->*champ, format);
    };
  };
  // The arguments run in this order: name, width, drawing of the title, of the creation row and of
  // the subject rows, then the editor and the hint. In consultation an empty E is passed, which
  // leaves the column without an editor.
  l.AjouterColonne(
      "ColMatiereCouleur", 30, titre("ColMatiereCouleur", 2), nullptr,
      [](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
        DessinerCouleur(li, r, rect);
      },
      consultation ? E() : E(&EditerCouleur), Traduire("FicListeMatiereHintCouleur"));
  l.AjouterColonne(
      "ColMatiereCode", 96, titre("ColMatiereCode", 5),
      [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& rect) {
        if (li.EtatEdition() == eeCreation)
          Ecrire(li, rect, 3, std::string(M::MatiereEnCreation().Code), DT_LEFT);
      },
      texteCellule(&TLigneMatiere::Code, 5, DT_LEFT), consultation ? E() : E(&EditerCode),
      Traduire("FicListeMatiereHintCode"));
  l.AjouterColonne(
      "ColMatiereLibelle", 140, titre("ColMatiereLibelle", 3),
      [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& rect) {
        DessinerCreationLibelle(li, rect);
      },
      texteCellule(&TLigneMatiere::Libelle, 3, DT_LEFT), consultation ? E() : E(&EditerLibelle),
      Traduire("FicListeMatiereHintLibelle"));
  l.AjouterColonne("ColMatiereDiscipline", 96, titre("ColMatiereDiscipline", 3), nullptr,
                   texteCellule(&TLigneMatiere::Discipline, 3, DT_LEFT),
                   consultation ? E() : E(&FicListeMatiere::EditerDiscipline),
                   Traduire("FicListeMatiereHintDiscipline"));
  l.AjouterColonne("ColMatiereEffectifParGroupe", 30, titre("ColMatiereEffectifParGroupe", 3),
                   nullptr, texteCellule(&TLigneMatiere::Effectif, 3, DT_RIGHT),
                   consultation ? E() : E(&EditerEffectif),
                   Traduire("FicListeMatiereHintEffectifParGroupe"));
  l.AjouterColonne(
      "ColMatiereFamille", 96,
      [](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
        // This title is the name of the family on display, not a text from the column catalogue,
        // so Titre cannot be used. As there, row 0 alone is drawn.
        if (r != 0) return;
        TCanevas& c = li.Canvas();
        const QFont avant = c.Police;
        c.Police.setBold(true);
        Ecrire(li, rect, 3, WinAffFamille::NomFamilleAffichee(), DT_CENTER);
        c.Police = avant;
      },
      nullptr, texteCellule(&TLigneMatiere::Famille, 3, DT_LEFT),
      consultation ? E() : E(&FicChoixFamille::EditerFamilleCellule),
      Traduire("FicListeMatiereHintFamille"));
  l.SetNombreTris(1);
  BrancherListe(l, Genre);
  l.SurParseur = [](TZemCustomList&, const std::string& texte) {
    return static_cast<int>(M::ChercherMatiereSaisie(texte));
  };
  l.SurSelection = [this](TZemCustomList&) { ActualiserMatiereCourante(); };
  l.SurSuppression = [](TZemCustomList&) { M::SupprimerMatieresSelectionnees(); };
  l.SurTrierColonnes = [](TXeSkinListe& sender, int) {
    const std::uint8_t c = WinColon::IndiceColonneMatiere(sender.GetColonneTri(1));
    // An index of 0 means the column has no sort of its own, and the present order stays.
    // Otherwise the index is saved in the settings, where RestaurerColonnes finds it the next time
    // the columns are built.
    if (c == 0) return;
    WinTri::Etat().Reglages.Matieres[0] = c;
    WinTri::DemanderTriMatieres(0, true, true);
  };
  l.SurAccederInfoFantome = [](TZemCustomList& li, int, int r) {
    const TLigneMatiere* m = LigneDe(li, r);
    return m ? m->Libelle : std::string();
  };
  l.SurContinuerEdition = [](TZemCustomList& li, TListCoord cellule,
                             TypeToucheDeValidation touche, TListCoord& suivant) {
    // A creation moves across the cells of its row in the default way; the downward search below
    // is for existing subjects.
    if (LigneCreation(li, cellule.Y)) {
      vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
      return;
    }
    // Down the same column, to the next subject that still needs a value there.
    auto* sl = TXeSkinListe::SkinListeDe(&li);
    // cellule.X counts columns from 0 while the list's displayed columns count from 1.
    const std::string nom = sl ? sl->NomColonneAffichee(cellule.X + 1) : std::string();
    const std::uint32_t famille =
        WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 1);
    int r = cellule.Y + 1;
    // Skips the subjects already filled in. If row 5 was just given a colour, rows 6 and 7 have
    // one and row 8 still has the default, the loop stops at 8.
    for (; r < li.RowCount(); ++r) {
      const std::uint32_t m = MatiereDe(li, r);
      if (nom == "ColMatiereCouleur" &&
          WinMatiere::CouleurMatiereMatiere(m) == WinMatiere::CouleurParDefaut)
        break;
      // Discipline numbers below 2 count as "none", the same limit that EditerDiscipline applies.
      if (nom == "ColMatiereDiscipline" && WinMatiere::DisciplineMatiere(m) < 2) break;
      if (nom == "ColMatiereFamille" && WinAffFamille::SousFamilleDeLElement(famille, m) == 0)
        break;
    }
    // The answer is a move relative to the edited cell, not a position: going from row 5 to row 8
    // gives {0, 3}.
    suivant = {0, r - cellule.Y};
  };
  // Reached once the whole chain of entries is over, so a single sort serves all the cells
  // changed. The current subject is worked out again afterwards because the rows may have moved.
  l.SurTerminerEdition = [this](TZemCustomList&) {
    WinTri::DemanderTriMatieres(0, true, true);
    ActualiserMatiereCourante();
  };
  l.OnMouseDown = [this](TZemCustomList&, Qt::MouseButton b, TShiftState, int x, int y) {
    ListeMatieresMouseDown(b, x, y);
  };
  RestaurerColonnes();
}

void TFicheListeMatieres::RestaurerColonnes() {
  TXeSkinListe& l = *ListeMatieres;
  const std::span<const char* const> catalogue = WinColon::Catalogue(WinColon::TTypeListe::Matieres);
  const std::uint8_t critere = WinTri::Etat().Reglages.Matieres[0];
  // The saved criterion is an index into the catalogue. It is checked against 1 and the catalogue
  // size before being used as an index, then its column must exist in this list; if a test fails,
  // the sort falls back to the label.
  const std::string tri = critere >= 1 && critere < catalogue.size() &&
                                  l.NumeroColonne(catalogue[critere]) > 0
                              ? catalogue[critere]
                              : "ColMatiereLibelle";
  RestaurerColonnesDuGenre(l, Genre, "ColMatiereBidon", tri);
  const bool code = l.ColonneAfficheeParNom("ColMatiereCode");
  const auto ordre = [&l](const char* nom, int rang) {
    // A column absent from the list has number 0 and is given no rank.
    if (const int n = l.NumeroColonne(nom); n > 0) l.SetOrdreSaisie(n, rang);
  };
  ordre("ColMatiereLibelle", 1);
  // Without the code column, its rank becomes 0 and the later ones close the gap. Label, code,
  // colour and family get 1, 2, 3 and 6 when the code is shown, and 1, 0, 2 and 5 when it is not.
  ordre("ColMatiereCode", code ? 2 : 0);
  ordre("ColMatiereCouleur", code ? 3 : 2);
  ordre("ColMatiereFamille", code ? 6 : 5);
}

void TFicheListeMatieres::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  // Runs first because it receives rect by reference and may adjust it; the panel then takes the
  // resulting rectangle.
  AppliquerTaillesColonnes(*ListeMatieres, Genre, nullptr, taille, rect);
  PanelFenetreMatieres->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  ListeMatieres->show();
  Disposer();
}

void TFicheListeMatieres::Disposer() {
  const int largeur = PanelFenetreMatieres->width(), hauteur = PanelFenetreMatieres->height();
  int haut = 0;
  // isHidden() is true only for a widget explicitly hidden, so the title keeps its place even when
  // the layout is computed while the parent is not yet visible.
  if (!PanelTitreMatieres->isHidden()) {
    // The title is at least 22 high and is followed by a gap of 5, so the list starts at 27 or
    // lower. With the title hidden it starts at 0.
    const int h = std::max(PanelTitreMatieres->sizeHint().height(), 22);
    PanelTitreMatieres->setGeometry(0, 0, largeur, h);
    haut = h + 5;
  }
  // When the panel is shorter than the title and its gap, the height is held at 0 instead of going
  // negative.
  PanelListeMatieres->setGeometry(0, haut, largeur, std::max(hauteur - haut, 0));
  ListeMatieres->setGeometry(0, 0, largeur, std::max(hauteur - haut, 0));
}

void TFicheListeMatieres::Actualiser(std::uint8_t mode) {
  TypeInfosListe& infos = WinAffichage::InfosListe(1);
  M::ActualiserSourceMatieres();
  ListeMatieres->InitialiserLignes(static_cast<int>(M::SourceMatieres().Nombre()), 2, 0);
  // The rows have just been rebuilt, so the selection is restored from subject numbers. It comes
  // from the selection when the extraction follows it, and otherwise from the extraction, which is
  // then a list of its own.
  if (WinAffichage::ExtractionSuitSelection) {
    AppliquerSelection(infos.Selection);
  } else {
    AppliquerSelection(infos.Extraction);
  }
  ListeMatieres->Invalider();
  // With a mode other than 0, the restored rows are also read back into the shared selection, and
  // the current subject and the display are updated.
  if (mode) ActualiserMatiereCourante();
}

void TFicheListeMatieres::Masquer() {
  if (WinAffichage::GenreListeCourante() != 1) return;
  PanelFenetreMatieres->hide();
  // Taken back from the parent it was lent to; a Qt widget left there would be destroyed along
  // with that parent.
  PanelFenetreMatieres->setParent(this);
}

void TFicheListeMatieres::ActualiserMatiereCourante() {
  TypeInfosListe& infos = WinAffichage::InfosListe(1);
  RecupereSelection(infos.Selection);
  // In this mode the extraction is a copy of the selection, rebuilt from empty so that subjects no
  // longer selected disappear from it. In the other mode it is left untouched.
  if (WinAffichage::ExtractionSuitSelection) {
    Traces::ViderListe(infos.Extraction);
    for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p)
      Traces::InsererTrie(infos.Selection.Valeur(p), infos.Extraction);
  }
  // The current subject is the first of the selection, else the first row of the list, else 0 when
  // the list is empty. A selection holding 7 then 12 gives 7. The subject table is moved only for
  // a number other than 0.
  std::uint32_t courante = 0;
  if (infos.Selection.Nombre) courante = infos.Selection.Valeur(1);
  else if (M::SourceMatieres().Nombre()) courante = M::SourceMatieres().Numero(1);
  M::MatiereCourante = courante;
  if (courante) WinMatiere::AllerALaMatiere(courante);
  // Last, so that the display finds the selection, the extraction and the current subject already
  // in agreement.
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
}

void TFicheListeMatieres::ListeMatieresMouseDown(Qt::MouseButton bouton, int x, int y) {
  // The family menu belongs to the title of this one column. It is handed over with the procedure
  // that fills it, so its entries follow the families existing at that moment.
  WinCustomFicheListe::MenuDeTitre(*ListeMatieres, bouton, x, y, "ColMatiereFamille", *MenuFamilles,
                                   &FicListeMatiere::PreparerMenuFamilles);
}

namespace FicListeMatiere {

namespace {
const Traduction::TTexte TextesMenu[] = {
    {"FicPerCnsNouveau", "Aucune famille"},
};
}  // namespace

void EditerDiscipline(TZemCustomList& l, int, int ligne, bool& continuer,
                      TypeToucheDeValidation&) {
  if (DListeMatiere::LigneCreation(l, ligne)) return;
  const std::uint32_t matiere = DListeMatiere::MatiereDe(l, ligne);
  if (matiere == 0) return;
  // The selection pop-up's plain list of the disciplines (none first, then
  // each by label with its name), as the lists' commands offer them.
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  WinAffRessource::TChoixParametre choix = WinAffRessource::ChoixDisciplines(Traduction::Traduire("FicRessoDisciplines"));
  choix.TexteAnnuler = Traduction::Traduire("FicRessoBoutonFermer");
  // With no chooser installed the result is 0, the same as closing the list without a choice: the
  // discipline stays and the entry stops.
  const std::uint32_t r = choisir ? choisir(choix) : 0;
  if (r == 0) {
    continuer = false;
    return;
  }
  // Read before the change below, as it must judge the old discipline. Going from "none" to a
  // discipline leads on to the next subject; replacing one discipline by another stops.
  continuer = WinMatiere::DisciplineMatiere(matiere) < 2;
  // The chooser returns a position in its list, which DisciplineDuChoix turns into a discipline
  // number.
  WinMatiere::ModifierDisciplineMatiere(matiere, WinAffRessource::DisciplineDuChoix(r));
  WinAffMatiere::ApresModificationMatiere(matiere);
  if (WinTri::Etat().CritereMatieres == 4) WinTri::Etat().MatieresATrier = true;
}


void PreparerMenuFamilles(QMenu& menu) {
  // Clearing a QMenu also deletes the actions it owns, and their connections with them, so the
  // menu can be filled again each time without entries piling up.
  menu.clear();
  const std::vector<std::string> noms = WinAffFamille::NomsFamillesDuGenreCourant();
  // The tag is captured by value because the action fires after this function has returned. It
  // also makes up the object name, for instance MenuFamille2.
  const auto ajouter = [&menu](const std::string& texte, std::uint32_t tag) {
    QAction* a = menu.addAction(VersQString(texte));
    a->setObjectName(QStringLiteral("MenuFamille%1").arg(tag));
    QObject::connect(a, &QAction::triggered, &menu,
                     [tag] { WinAffFamille::ChoisirFamilleAffichee(tag); });
  };
  ajouter(Traduire("FicPerCnsNouveau"), 0);
  // Tags are positions plus one, since 0 is already taken by the "no family" entry. Three families
  // give the tags 0 to 3.
  for (std::size_t i = 0; i < noms.size(); ++i)
    ajouter(noms[i], static_cast<std::uint32_t>(i + 1));
}

// The rank is 1 plus the number of non-empty texts that come before this one in the locale's
// order, so equal texts share a rank. Among "Anglais", "Latin" and "Musique", "Latin" gives 2. An
// empty text gives 0, which ValeurTriGEP moves to the end.
std::int32_t ValeurTriTexte(const std::string& texte, const std::vector<std::string>& textes) {
  if (texte.empty()) return 0;
  std::int32_t rang = 1;
  for (const std::string& t : textes)
    if (!t.empty() && ComparerTexteLocale(t, texte, false) < 0) ++rang;
  return rang;
}

// ---- The lists of the subjects beside their GEP subjects

namespace {

const Traduction::TTexte TextesGEP[] = {
    {"FicGepTitreListeCodeMatiere", "Code"},
    {"FicGepTitreListeLibelleMatiere", "Libellé"},
    {"FicGepTitreListeMatieresZem", "Matières de la base"},
    {"FicGepTitreListeMatieres", "Matières"},
};

// The establishment comes from the hook when one is installed, and otherwise is the default record
// of the ETABLISSEMENT table. The relation between a subject and its GEP subject is looked up for
// this establishment.
std::uint32_t EtablissementGEP() {
  return Services.EtablissementGEP ? Services.EtablissementGEP()
                                   : UniteTable::NumeroParDefautDe("ETABLISSEMENT");
}

std::string NomSourceGEP() {
  return DessinsGEPClasses::Services.NomSystemeGestion
             ? DessinsGEPClasses::Services.NomSystemeGestion()
             : std::string("GEP");
}

// A GEP subject's label: its short one, else its long one.
std::string LibelleGEP(std::uint32_t gep) {
  std::string libelle(WinMatiereGEP::LibelleMatiereGEP(gep));
  return libelle.empty() ? std::string(WinMatiereGEP::LibelleLongMatiereGEP(gep)) : libelle;
}

// What the sort values of one column need beyond the subject: the labels of
// the establishment's GEP subjects (their order gives the label's value).
struct TContexteTriGEP {
  std::uint32_t Etablissement = 0;
  std::vector<std::string> Libelles;
};

TContexteTriGEP ContexteTriGEP() {
  TContexteTriGEP c;
  c.Etablissement = EtablissementGEP();
  // The labels are collected only when the sort is on the GEP label, as the other columns do not
  // use them. Returning false lets the walk continue to the next record.
  if (ColonneTriMatieresGEP == "ColMatiereLibelleMatiereGEP" && WinMatiereGEP::Unite().Handle())
    WinMatiereGEP::ParcourirMatieresGEPDEtablissement(c.Etablissement, [&c] {
      c.Libelles.push_back(LibelleGEP(WinMatiereGEP::Unite().NumeroCourant()));
      return false;
    });
  return c;
}

std::int32_t ValeurTriGEP(std::uint32_t matiere, const TContexteTriGEP& c) {
  // The record's rank in the given index serves as its sort value; a closed table or a number of 0
  // gives 0.
  const auto rang = [](void* h, std::uint32_t numero, std::uint32_t index) {
    return h && numero != 0 ? static_cast<std::int32_t>(Xi::RangDe(h, numero, index)) : 0;
  };
  const std::string& colonne = ColonneTriMatieresGEP;
  std::int32_t valeur = 0;
  if (colonne == "ColMatiereCodeGep") {
    valeur = rang(WinMatiere::Unite().Handle(), matiere, WinMatiere::IndexCode);
  } else if (colonne == "ColMatiereLibelleGep") {
    valeur = rang(WinMatiere::Unite().Handle(), matiere, WinMatiere::IndexLibelleCode);
  } else if (colonne == "ColMatiereCodeMatiereGEP" || colonne == "ColMatiereLibelleMatiereGEP") {
    // The GEP columns go through the relation first. The code then has an index to rank it,
    // whereas LibelleGEP may return a short or a long label, so its rank is found by comparing it
    // with the labels gathered in the context.
    const std::uint32_t gep =
        WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, c.Etablissement);
    if (colonne == "ColMatiereCodeMatiereGEP")
      valeur = rang(WinMatiereGEP::Unite().Handle(), gep, WinMatiereGEP::IndexCode);
    else if (gep != 0)
      valeur = ValeurTriTexte(LibelleGEP(gep), c.Libelles);
  }
  // Zero stands for "no value". Replacing it with the largest signed 32-bit number puts subjects
  // without a GEP counterpart after the others in ascending order.
  return valeur == 0 ? 2147483647 : valeur;
}

const TLigneMatiere* LigneGEP(TZemCustomList& l, int ligne) {
  return ligne < l.FixedRows() ? nullptr : LigneDe(l, ligne);
}

// A base cell: the list's second colour on even rows not selected, outside
// consultation mode.
void DessinerCelluleListeGEP(TZemCustomList& l, int ligne, const QRect& r,
                             const std::string& texte) {
  TCanevas& c = l.Canvas();
  if ((ligne & 1) == 0 && !WinFichier::EnConsultation() &&
      !l.EstSelectionnee(ligne - l.FixedRows() + 1))
    c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
  Ecrire(l, r, 3, texte, DT_LEFT);
}

// A GEP cell: black on white whatever the row, the colours restored.
void DessinerCelluleGEP(TZemCustomList& l, int ligne, const QRect& r, bool code) {
  TCanevas& c = l.Canvas();
  const TColor pinceau = c.CouleurPinceau, police = c.CouleurPolice;
  c.CouleurPinceau = clWhite;
  c.CouleurPolice = clBlack;
  // A fixed row and a subject without a counterpart both end up at 0 and get an empty white cell.
  const std::uint32_t gep = LigneGEP(l, ligne) ? MatiereGEPDeLaMatiere(MatiereDe(l, ligne)) : 0;
  if (gep == 0)
    c.RemplirRect(r);
  else
    Ecrire(l, r, 3,
           code ? std::string(WinMatiereGEP::CodeMatiereGEP(gep)) : LibelleGEP(gep), DT_LEFT);
  c.CouleurPinceau = pinceau;
  c.CouleurPolice = police;
}

// A title over two cells: this one and the next, or the previous and this
// one.
void DessinerTitreGEP(TZemCustomList& l, int colonne, int ligne, const QRect& r, bool code) {
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  c.Police.setBold(true);
  QRect zone = r;
  // In row 0 of a two-row header the code cell stretches right over its neighbour and the label
  // cell stretches left. With widths of 60 and 140, both zones cover the same 200 and centre the
  // same text at the same place.
  if (ligne == 0 && l.FixedRows() > 1) {
    if (code)
      zone.setRight(r.right() + l.GetColWidths(colonne + 1));
    else if (colonne > 0)
      zone.setLeft(r.left() - l.GetColWidths(colonne - 1));
  }
  Ecrire(l, zone, 3, TexteTitreGEP(l.FixedRows(), ligne, colonne, code), DT_CENTER);
  c.Police = avant;
}

}  // namespace

std::uint32_t MatiereGEPDeLaMatiere(std::uint32_t matiere) {
  // No relation table or no subject gives 0, the value that the callers read as "no counterpart".
  if (!WinRelationMatiereMatiereGEP::Unite().Handle() || matiere == 0) return 0;
  return WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, EtablissementGEP());
}

void CalculerValeurTriMatiereGEP() {
  TMatiere* m = WinMatiere::Unite().Tampon();
  if (!m || WinMatiere::Unite().NumeroCourant() == 0) return;
  // Fills only the buffer of the current record and does not write it. The context is built for
  // this one call, so the full pass below builds it once instead of calling this for each subject.
  m->ValeurTriMatiere = ValeurTriGEP(WinMatiere::Unite().NumeroCourant(), ContexteTriGEP());
}

void CalculerValeursTriMatieresGEP() {
  if (!WinMatiere::Unite().Handle()) return;
  const TContexteTriGEP c = ContexteTriGEP();
  bool premiere = true;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    // The first in label order is the default subject.
    if (std::exchange(premiere, false)) return false;
    TMatiere& m = *WinMatiere::Unite().Tampon();
    m.ValeurTriMatiere = ValeurTriGEP(WinMatiere::Unite().NumeroCourant(), c);
    // Writes the buffer back to the record on which the walk stands; without it the value would be
    // lost when moving to the next one.
    Xi::Modifier(WinMatiere::Unite().Handle());
    return false;
  });
}

void TexteMatiereGEPCourante(std::string& texte) {
  const std::uint32_t gep = WinMatiereGEP::Unite().NumeroCourant();
  texte = std::string(WinMatiereGEP::CodeMatiereGEP(gep)) + " " + LibelleGEP(gep);
}

std::string TexteTitreGEP(int fixes, int ligne, int position, bool code) {
  // Row 1, or the single row of a one-row header, names the cell itself: code or label.
  if (ligne == 1 || fixes == 1)
    return Traduire(code ? "FicGepTitreListeCodeMatiere" : "FicGepTitreListeLibelleMatiere");
  // Row 0 of a two-row header names a pair of columns. Positions 0 for the code and 1 for the
  // label belong to the base's own subjects; other positions belong to the GEP pair. Position 3
  // with code false gives "Matières GEP" when no hook supplies the source name.
  if (position == (code ? 0 : 1)) return Traduire("FicGepTitreListeMatieresZem");
  return Traduire("FicGepTitreListeMatieres") + " " + NomSourceGEP();
}

void DessinerCodeMatiereListeGEP(TZemCustomList& l, int, int ligne, TListZemDrawState,
                                 const QRect& r) {
  if (const TLigneMatiere* m = LigneGEP(l, ligne))
    DessinerCelluleListeGEP(l, ligne, r, m->Code);
}

void DessinerLibelleMatiereListeGEP(TZemCustomList& l, int, int ligne, TListZemDrawState,
                                    const QRect& r) {
  if (const TLigneMatiere* m = LigneGEP(l, ligne))
    DessinerCelluleListeGEP(l, ligne, r, m->Libelle);
}

void DessinerCodeMatiereGEP(TZemCustomList& l, int, int ligne, TListZemDrawState,
                            const QRect& r) {
  DessinerCelluleGEP(l, ligne, r, true);
}

void DessinerLibelleMatiereGEP(TZemCustomList& l, int, int ligne, TListZemDrawState,
                               const QRect& r) {
  DessinerCelluleGEP(l, ligne, r, false);
}

void DessinerTitreCodeGEP(TZemCustomList& l, int colonne, int ligne, TListZemDrawState,
                          const QRect& r) {
  DessinerTitreGEP(l, colonne, ligne, r, true);
}

void DessinerTitreLibelleGEP(TZemCustomList& l, int colonne, int ligne, TListZemDrawState,
                             const QRect& r) {
  DessinerTitreGEP(l, colonne, ligne, r, false);
}

void EditerMatiereGEP(TZemCustomList& l, int, int ligne, bool& continuer,
                      TypeToucheDeValidation&) {
  if (LigneCreation(l, ligne)) return;
  const TListeNumeros& selection = WinAffichage::InfosListe(1).Selection;
  const std::uint32_t matiere = selection.Nombre > 0 ? selection.Valeur(1) : 0;
  if (matiere == 0 || !WinMatiere::AllerALaMatiere(matiere)) {
    continuer = false;
    return;
  }
  // Taken before the chooser opens, since the choice may create the relation: a first match leads
  // on to another subject, a changed match does not.
  continuer = MatiereGEPDeLaMatiere(matiere) == 0;
  // A successful choice can alter the order, so the sort values are computed again for the whole
  // table. A missing hook or a refused choice ends the entry.
  if (Services.ChoisirMatiereGEP && Services.ChoisirMatiereGEP(matiere))
    CalculerValeursTriMatieresGEP();
  else
    continuer = false;
}

void Initialiser() {
  // Declares the two entries of Services as hooks to be supplied from elsewhere. The code above
  // tests each one before calling it, so the lists still work while they are empty.
  Crochets::Declarer("FicListeMatiere::Services", "zem_ui_lists_ecrans", Services,
                     {ZEM_CROCHET(TServices, EtablissementGEP, "FicListeGepMatiere"),
                      ZEM_CROCHET(TServices, ChoisirMatiereGEP, "FrameDecoCorrespondance")});
  Traduction::AjouterTextes(TextesListeMatiere);
  Traduction::AjouterTextes(TextesMenu);
  Traduction::AjouterTextes(TextesGEP);
  const TClasseFenetreListe classe{"TFicheListeMatieres",
                                   [] { return std::make_shared<TFicheListeMatieres>(); }};
  // The same window class serves the MAT lists of both groups, and its factory makes a new window
  // at each call.
  for (const char* groupe : {"ZEM", "PREV"})
    WinArborescenceZEM::EnregistrerFenetreListe(groupe, "MAT", "", classe);
}

void Finaliser() {}

}  // namespace FicListeMatiere
}  // namespace zem
