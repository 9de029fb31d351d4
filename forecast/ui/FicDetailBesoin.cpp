/*
 * Builds a modal window about one discipline, in one of three modes: 0 lists its needs, 1 its
 * definitive contributions, 2 its provisional ones. The constructor computes the mode's model,
 * Besoins or Apports, then declares the list columns, whose callbacks read that model back while
 * drawing and editing. An edit goes from the list callback to the model, and Actualiser then
 * resizes the lists from it. Model lines are numbered from 1, while list rows also count the fixed
 * rows, so the callbacks convert between the two. Consultation mode blocks the changes to the data
 * but still lets subjects be unfolded.
 */
#include "forecast/ui/FicDetailBesoin.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/WinPrevisionTRMD.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisieDureeChamp.h"
#include "ui/controls/SaisiesChamps.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/lists/FicLstEdition.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

using Traduction::Traduire;
using WinPrevisionTRMD::TexteDureeTRMD;

// The keys are repeated as plain strings in the column title arrays and in the Traduire calls
// below, so a key renamed here must be renamed there too.
const Traduction::TTexte TextesFicDetailBesoin[] = {
    {"FicDetailBesoinCaption", "Détails des besoins de la discipline"},
    {"FicDetailBesoinMatiere", "Matière"},
    {"FicDetailBesoinStructure", "Structure"},
    {"FicDetailBesoinEnseigne", "Enseignées"},
    {"FicDetailBesoinPondere", "Pondérées"},
    {"FicDetailBesoinDisciplines", "Disciplines"},
    {"FicDetailBesoinFermer", "Fermer"},
    {"FicDetailBesoinModifierDiscipline", "Changer la discipline"},
    {"FicDetailBesoinModificationDiscipline",
     "Voulez-vous vraiment rattacher cette structure à une autre discipline ?"},
    {"FicDetailBesoinNomRessource", "Professeur"},
    {"FicDetailBesoinTitreAHEE", "AHE"},
    {"FicDetailBesoinTitreAHEA", "Décharge"},
    {"FicDetailBesoinApportProf", "Quotité"},
    {"FicDetailBesoinApportHeures", "Apport"},
    {"FicDetailBesoinNomDejaDansListe", "Ce nom figure déjà dans la liste des professeurs."},
    {"FicDetailBesoinTotaux", "Totaux"},
    {"FicDetailBesoinRestitutionDeMoyens", "Restitution de moyens"},
    {"FicDetailBesoinBesoinSansDiscipline", "Besoins sans discipline"},
    {"FicDetailBesoinBesoin", "Besoins de la discipline"},
    {"FicDetailBesoinApportDefinitif", "Apports définitifs de la discipline"},
    {"FicDetailBesoinApportProvisoire", "Apports provisoires de la discipline"},
};

// The cast is unchecked: it relies on DefinirColonnes having passed the window itself to
// SetObjetAssocie. Only ListeDetail gets that association; the totals list captures the window in
// its drawing lambda instead.
TFicheDetailBesoin* FicheBesoin(const TZemCustomList& l) { return static_cast<TFicheDetailBesoin*>(l.ObjetAssocie); }

// The canvas hands out its font as a value to be replaced, so a copy is changed and stored back.
// The drawing functions call this again with false when they finish, so that bold does not carry
// over to the next cell drawn.
void GrasBesoin(TCanevas& cv, bool gras) {
  QFont f = cv.Police;
  f.setBold(gras);
  cv.Police = f;
}

// Turns a list row into a model line counted from 1. With one fixed row, row 1 gives 1 - 1 + 1 =
// 1; with two, row 2 gives 1 and the creation row, row 1, gives 0. The clamp keeps a smaller row
// from wrapping round when converted to an unsigned value.
std::size_t LigneDonneeBesoin(const TZemCustomList& l, int ligne) {
  return static_cast<std::size_t>(std::max(ligne - l.FixedRows() + 1, 0));
}

const char* const TitresBesoins[] = {"FicDetailBesoinMatiere", "FicDetailBesoinStructure",
                                     "FicDetailBesoinEnseigne", "FicDetailBesoinPondere"};
// Pixel widths, matched by index with the titles above; the column loop in DefinirColonnes reads
// both arrays at c - 1, so they must keep the same length and order.
const int LargeursBesoins[] = {180, 130, 90, 90};
const char* const TitresApports[] = {"FicDetailBesoinNomRessource", "FicDetailBesoinTitreAHEE",
                                     "FicDetailBesoinTitreAHEA", "FicDetailBesoinApportProf",
                                     "FicDetailBesoinApportHeures"};
// Used for the detail list and for the totals list alike, which keeps each total under its own
// column.
const int LargeursApports[] = {180, 82, 82, 82, 82};

void DessinerTitreBesoin(TZemCustomList& l, int, int, TListZemDrawState, const QRect& r, const char* cle) {
  TCanevas& cv = l.Canvas();
  GrasBesoin(cv, true);
  cv.EcrireTexteCellule(r, 2, 2, Traduire(cle), DT_CENTER);
  GrasBesoin(cv, false);
}

// Draws one cell of the needs list. The kind of line decides the look: level lines and subject
// lines take a skin colour and bold text, detail lines stay white and plain. A row with no visible
// model line behind it is left undrawn.
void DessinerBesoin(TZemCustomList& l, int colonne, int ligne, const QRect& r) {
  TFicheDetailBesoin* f = FicheBesoin(l);
  if (!f) return;
  const std::size_t n = LigneDonneeBesoin(l, ligne);
  const TLigneBesoin* b = f->Besoins.LigneVisible(n);
  if (!b) return;
  TCanevas& cv = l.Canvas();
  const TJeuxCouleurs jeu = TXeSkinListe::JeuxCouleursDeListe(&l);
  cv.CouleurPinceau = b->EstNiveau() ? CouleurDuJeu(jeu, 3) : b->EstMatiere() ? CouleurDuJeu(jeu, 1) : clWhite;
  cv.CouleurPolice = clBlack;
  GrasBesoin(cv, !b->EstDetail());
  const std::string texte = f->Besoins.Texte(n, colonne);
  if (colonne == 1 && b->EstMatiere()) {
    // The unfold picture at the right end, the kind mark before it.
    cv.EcrireTexteCellule(r, 2, 2, texte, DT_LEFT);
    // The mark takes the band from 36 to 16 pixels before the right edge, and the picture starts
    // 15 pixels before it, so the two do not overlap.
    QRect marque = r;
    marque.setLeft(r.right() - 36);
    marque.setRight(r.right() - 16);
    // Drawn without a background, since the whole cell has already been painted with its text and
    // a second fill would cover part of it.
    cv.EcrireTexteCelluleSansFond(marque, 0, 2, WinDetailBesoin::MarqueGenre(b->Genre), DT_LEFT);
    if (const QPixmap* image = ImageHabillage("DeployerPourLigne", 0))
      cv.DessinerImage(QPoint(r.right() - 15, r.top() + (r.height() - image->height()) / 2), *image);
  } else {
    cv.EcrireTexteCellule(r, 2, 2, texte, colonne >= 3 ? DT_RIGHT : DT_LEFT);
  }
  GrasBesoin(cv, false);
}

void DessinerApport(TZemCustomList& l, int colonne, int ligne, const QRect& r) {
  TFicheDetailBesoin* f = FicheBesoin(l);
  if (!f) return;
  TCanevas& cv = l.Canvas();
  cv.CouleurPinceau = colonne == 1 ? TXeSkinListe::CouleurSecondaire(&l) : clWhite;
  cv.CouleurPolice = clBlack;
  GrasBesoin(cv, colonne == 1);
  cv.EcrireTexteCellule(r, 2, 2, f->Apports.Texte(LigneDonneeBesoin(l, ligne), colonne), colonne == 1 ? DT_LEFT : DT_RIGHT);
  GrasBesoin(cv, false);
}

// Editing a needs cell means folding or unfolding its line, so continuer is set to false at once
// and no input field follows. Basculer returns false when there was nothing to toggle; otherwise
// the number of visible lines may have changed and the list is rebuilt.
void EditerBesoin(TZemCustomList& l, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
  continuer = false;
  TFicheDetailBesoin* f = FicheBesoin(l);
  if (!f || !f->Besoins.Basculer(LigneDonneeBesoin(l, ligne))) return;
  f->Actualiser();
}

// Edits one cell of the contributions, or creates a teacher from the creation row. The input is
// handled here in full, hence continuer set to false before any test. Column 1 edits the name, 2
// and 3 open other edit windows, 4 edits the quota, and 5 is computed and has no case.
void EditerApport(TZemCustomList& l, int colonne, int col, int ligne, bool& continuer,
                  TypeToucheDeValidation& touche) {
  continuer = false;
  TFicheDetailBesoin* f = FicheBesoin(l);
  if (!f || WinFichier::EnConsultation()) return;
  // The creation row is the last fixed row, which exists only in mode 2. Its model line number is
  // 0, so it has to be recognised before the range check below, which rejects 0.
  const bool creation = f->Mode == 2 && ligne == l.FixedRows() - 1;
  const std::size_t n = LigneDonneeBesoin(l, ligne);
  if (!creation && (n < 1 || n > f->Apports.Lignes().size())) return;
  // Lines are counted from 1 but the vector from 0, hence n - 1, valid only after the range check.
  // The creation row has no teacher yet and uses 0.
  const std::uint32_t professeur = creation ? 0 : f->Apports.Lignes()[n - 1].Professeur;
  switch (colonne) {
    case 1: {
      std::string texte = creation ? std::string() : WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Nom);
      if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 30, true, true, nullptr, touche, texte)) return;
      creation ? f->CreerProfesseur(texte) : f->RenommerProfesseur(n, texte);
      return;
    }
    case 2:
    case 3:
      // The two editors called next receive no teacher number, so the teacher table must first be
      // placed on the right record. If that fails, nothing is opened.
      if (creation || !WinProfesseur::Unite().AllerA(professeur)) return;
      colonne == 2 ? FicLstEdition::AffecterAHE(false) : FicLstEdition::AffecterHD(false);
      // These editors change the data outside Apports, so its lines are computed again before the
      // list is refreshed. The other columns go through methods of Apports and do not need this.
      f->Apports.Calculer(f->Discipline, f->Mode == 2);
      f->Actualiser();
      return;
    case 4: {
      if (creation) return;
      // The variable carries the present quota into the input and the new one out. The list is
      // refreshed only if the input was confirmed and Apports accepted the value.
      std::int32_t duree = f->Apports.Lignes()[n - 1].Quotite;
      if (SaisieDuree::SaisirDuree(&l, l.RectangleCellule(col, ligne), true, false, false, 0, 0,
                                   WinDetailBesoin::QuotiteMaximale, duree) &&
          f->Apports.ModifierQuotite(n, duree))
        f->Actualiser();
      return;
    }
    default: return;
  }
}

}  // namespace

// The order matters: the widgets come first, then the model for the mode, then the columns, and
// last Actualiser, which needs both the line count of the model and the fixed rows and widths set
// by DefinirColonnes.
TFicheDetailBesoin::TFicheDetailBesoin(QWidget* owner, int mode, std::uint32_t discipline, bool parClasse)
    : TXeSkinFormArrondie(owner), Mode(mode), Discipline(discipline), ParClasse(parClasse) {
  setObjectName(QStringLiteral("FicheDetailBesoin"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  ListeDetail = new TXeSkinListe(c);
  ListeDetail->setObjectName(QStringLiteral("ListeDetail"));
  ListeDetail->SetXeSkinData(Habillage(1));
  ListeTotalDetail = new TXeSkinListe(c);
  ListeTotalDetail->setObjectName(QStringLiteral("ListeTotalDetail"));
  ListeTotalDetail->SetXeSkinData(Habillage(1));
  BtnFermer = new TXebsSkinButton(c);
  BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
  BtnFermer->SetCaption(Traduire("FicDetailBesoinFermer"));
  BtnModifierDiscipline = new TXebsSkinButton(c);
  BtnModifierDiscipline->setObjectName(QStringLiteral("BtnModifierDiscipline"));
  BtnModifierDiscipline->SetCaption(Traduire("FicDetailBesoinModifierDiscipline"));
  LabelRestitutionDeMoyens = new QLabel(c);
  LabelRestitutionDeMoyens->setObjectName(QStringLiteral("LabelRestitutionDeMoyens"));
  LabelRestitutionDeMoyens->setText(VersQString(Traduire("FicDetailBesoinRestitutionDeMoyens")));
  InputRestitutionDeMoyens = new TXebsSkinPanelEdit(c);
  InputRestitutionDeMoyens->setObjectName(QStringLiteral("InputRestitutionDeMoyens"));
  // The field is not typed into directly: eventFilter catches a double click on it and opens a
  // duration input.
  InputRestitutionDeMoyens->installEventFilter(this);
  QObject::connect(BtnFermer, &QAbstractButton::clicked, this, [this] { SetModalResult(mrCancel); });
  QObject::connect(BtnModifierDiscipline, &QAbstractButton::clicked, this, [this] { BtnModifierDisciplineClick(); });

  std::string titre;
  if (Mode == 0) {
    // The default discipline gathers the needs attached to none, so it gets a title of its own
    // instead of a name.
    titre = Discipline == WinDiscipline::NumeroDisciplineParDefaut()
                ? Traduire("FicDetailBesoinBesoinSansDiscipline")
                : Traduire("FicDetailBesoinBesoin") + " " + WinDiscipline::NomEtLibelleDiscipline(Discipline, " ");
    Besoins.Calculer(Discipline, ParClasse);
  } else {
    titre = Traduire(Mode == 1 ? "FicDetailBesoinApportDefinitif" : "FicDetailBesoinApportProvisoire");
    titre += " ";
    titre += WinDiscipline::NomDiscipline(Discipline);
    Apports.Calculer(Discipline, Mode == 2);
  }
  SetCaption(titre);
  DefinirColonnes();
  Actualiser();
}

// Sets up the lists for the mode, which does not change during the life of the window. Existing
// columns are removed first, so a second call would not add them twice.
void TFicheDetailBesoin::DefinirColonnes() {
  const bool consultation = WinFichier::EnConsultation();
  TXeSkinListe& l = *ListeDetail;
  l.SetObjetAssocie(this);
  l.SupprimerColonnes();
  TZemOptions o = l.GetZemOptions();
  // Needed in mode 0 too, where the edit callback is what folds and unfolds a subject.
  o.Inclure(AvecModification);
  if (Mode == 2 && !consultation) {
    o.Inclure(AvecCreation);
    o.Inclure(AvecSuppression);
  }
  l.SetZemOptions(o);
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(19);
  // Row 0 holds the titles; in mode 2, outside consultation, row 1 is added as the creation row.
  // EditerApport and LigneDonneeBesoin both derive their numbering from this count.
  l.SetFixedRows(Mode == 2 && !consultation ? 2 : 1);
  if (Mode == 0) {
    for (int c = 1; c <= 4; ++c) {
      // Captured by value in the title lambda, which outlives this loop; the pointer stays valid
      // because it leads to a string literal.
      const char* cle = TitresBesoins[c - 1];
      l.AjouterColonne(
          std::to_string(c), LargeursBesoins[c - 1],
          [cle](TZemCustomList& li, int co, int r, TListZemDrawState e, const QRect& q) { DessinerTitreBesoin(li, co, r, e, q, cle); },
          {}, [c](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& q) { DessinerBesoin(li, c, r, q); },
          &EditerBesoin, "");
    }
    // Only a single selected detail line can move to another discipline, so a subject, a level or
    // a multiple selection leaves the button disabled. ModifierDisciplineVers repeats these tests
    // on the selection itself.
    l.SurSelection = [this](TZemCustomList&) {
      const TLigneBesoin* b = ListeDetail->NombreLignesSelectionnees() == 1
                                  ? Besoins.LigneVisible(static_cast<std::size_t>(ListeDetail->LigneSelectionnee(1)))
                                  : nullptr;
      BtnModifierDiscipline->setEnabled(b && b->EstDetail() && !WinFichier::EnConsultation());
    };
  } else {
    for (int c = 1; c <= 5; ++c) {
      const char* cle = TitresApports[c - 1];
      // Stays empty except for column 1, so only the name cell of the creation row shows a prompt.
      TProcDessinColonne creation;
      if (c == 1)
        creation = [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& q) {
          // While a creation is being typed, the prompt is left out so that it does not show along
          // with the input.
          if (li.EtatEdition() == eeCreation) return;
          TCanevas& cv = li.Canvas();
          const TColor avant = cv.CouleurPolice;
          cv.CouleurPolice = 0x800000;
          cv.EcrireTexteCellule(q, 2, 2, Traduire("FicDetailBesoinNouveau"), DT_LEFT);
          cv.CouleurPolice = avant;
        };
      // Columns 1 to 4 get an editor outside consultation; column 5, a computed result, gets an
      // empty one in all cases.
      l.AjouterColonne(
          std::to_string(c), LargeursApports[c - 1],
          [cle](TZemCustomList& li, int co, int r, TListZemDrawState e, const QRect& q) { DessinerTitreBesoin(li, co, r, e, q, cle); },
          creation, [c](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& q) { DessinerApport(li, c, r, q); },
          c <= 4 && !consultation
              ? TProcEditionColonne([c](TZemCustomList& li, int co, int r, bool& suite, TypeToucheDeValidation& t) {
                  EditerApport(li, c, co, r, suite, t);
                })
              : TProcEditionColonne(),
          "");
    }
    l.SurSuppression = [this](TZemCustomList&) {
      if (Mode == 2 && ListeDetail->NombreLignesSelectionnees() == 1 &&
          Apports.Supprimer(static_cast<std::size_t>(ListeDetail->LigneSelectionnee(1))))
        Actualiser();
    };
    // The totals list has no fixed row and no scroll bar. It is configured for both contribution
    // modes, but Actualiser gives it a row, and Disposer shows it, only in mode 1.
    TXeSkinListe& t = *ListeTotalDetail;
    t.SupprimerColonnes();
    t.SetFixedRows(0);
    t.SetScrollBars(TScrollStyle::ssNone);
    t.SetDefaultRowHeight(19);
    for (int c = 1; c <= 5; ++c)
      t.AjouterColonne(std::to_string(c), LargeursApports[c - 1], {}, {},
                       [this, c](TZemCustomList& li, int, int, TListZemDrawState, const QRect& q) {
                         TCanevas& cv = li.Canvas();
                         cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&li), 6);
                         cv.CouleurPolice = clWhite;
                         GrasBesoin(cv, true);
                         cv.EcrireTexteCellule(q, 2, 2, c == 1 ? Traduire("FicDetailBesoinTotaux") : Apports.TexteTotal(c),
                                               c == 1 ? DT_LEFT : DT_RIGHT);
                         GrasBesoin(cv, false);
                       },
                       {}, "");
  }
  for (TXeSkinListe* li : {ListeDetail, ListeTotalDetail}) {
    TZemCustomList& interne = *li->ListeInterne();
    interne.SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
    interne.SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  }
}

// Brings the window in line with the model as it stands, without computing the model again;
// callers that changed data elsewhere must call Calculer first. The selection is cleared before
// the rows go, since its row numbers may no longer match the same lines.
void TFicheDetailBesoin::Actualiser() {
  TXeSkinListe& l = *ListeDetail;
  l.ViderSelection();
  // Falls back to the fixed rows alone before adding one row per model line, so old rows do not
  // pile up. An empty model leaves just the titles and, if present, the creation row.
  l.SetRowCount(l.GetFixedRows());
  l.InitialiserLignes(static_cast<int>(Mode == 0 ? Besoins.LignesVisibles().size() : Apports.Lignes().size()), 0, 0);
  ListeTotalDetail->SetRowCount(0);
  ListeTotalDetail->InitialiserLignes(Mode == 1 ? 1 : 0, 0, 0);
  // Nothing is selected any more, so there is no line to move until SurSelection enables the
  // button again.
  BtnModifierDiscipline->setEnabled(false);
  AfficherRestitution();
  Disposer();
  l.Invalider();
  ListeTotalDetail->Invalider();
}

// Reads the value from the discipline each time instead of keeping a copy, so the field shows what
// was really stored after an input.
void TFicheDetailBesoin::AfficherRestitution() {
  InputRestitutionDeMoyens->SetCaption(TexteDureeTRMD(WinDiscipline::RestitutionMoyensDiscipline(Discipline)));
}

// Places everything by hand from the width the columns need and a fixed height per mode. In mode 2
// with a title 25 pixels high, the client height is 370 - 25 = 345 and the list gets 345 - 30 - 28
// = 287; the restitution field then runs from 291 to 313, above the buttons at 318.
void TFicheDetailBesoin::Disposer() {
  TXeSkinListe& l = *ListeDetail;
  const int largeur = l.LargeurNecessaire() + TXeSkinListe::LargeurAscenseurVertical() + 2;
  const int hauteur = (Mode == 1 ? 400 : 370) - HauteurTitre();
  const int bas = 30;
  const int hTotaux = Mode == 1 ? ListeTotalDetail->HauteurNecessaire() : 0;
  const int hRestitution = Mode == 2 ? 28 : 0;
  // The floor of 40 keeps the list usable, and its height positive, if the title or the totals
  // take up too much room.
  l.setGeometry(0, 0, largeur, std::max(hauteur - bas - hTotaux - hRestitution - (Mode == 1 ? 5 : 0), 40));
  ListeTotalDetail->setVisible(Mode == 1);
  ListeTotalDetail->setGeometry(0, l.height() + 5, largeur - TXeSkinListe::LargeurAscenseurVertical() + 1, hTotaux);
  LabelRestitutionDeMoyens->setVisible(Mode == 2);
  InputRestitutionDeMoyens->setVisible(Mode == 2);
  LabelRestitutionDeMoyens->setGeometry(6, l.height() + 4, 170, 22);
  InputRestitutionDeMoyens->setGeometry(180, l.height() + 4, 80, 22);
  BtnModifierDiscipline->setVisible(Mode == 0);
  BtnModifierDiscipline->setGeometry(largeur - 163, hauteur - 27, 160, 24);
  // In mode 0 the button moves left to make room for the other one: it ends at largeur - 166, 3
  // pixels before its neighbour starts. In the other modes it takes the right corner.
  BtnFermer->setGeometry(Mode == 0 ? largeur - 163 - 3 - 90 : largeur - 93, hauteur - 27, 90, 24);
  SetClientSize(largeur, hauteur);
}

// Moves the selected detail line to another discipline after confirmation. Returns true only if
// the move was made; a wrong mode, a selection other than one line, the same discipline, a line
// that is not a detail, or a refusal by the user or the model gives false.
bool TFicheDetailBesoin::ModifierDisciplineVers(std::uint32_t discipline) {
  if (Mode != 0 || ListeDetail->NombreLignesSelectionnees() != 1 || discipline == Discipline) return false;
  const auto ligne = static_cast<std::size_t>(ListeDetail->LigneSelectionnee(1));
  const TLigneBesoin* b = Besoins.LigneVisible(ligne);
  if (!b || !b->EstDetail()) return false;
  if (VclDialogue::AfficherMessage(true, Traduire("FicDetailBesoinModificationDiscipline"), "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!Besoins.ModifierDiscipline(ligne, discipline)) return false;
  // The move also affects what other displays show, so they are refreshed before this window
  // decides whether to stay open.
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  // With its last detail gone the window has nothing left to list, so it closes with mrOk, unlike
  // the close button, which gives mrCancel.
  if (Besoins.NombreDetails() == 0) {
    SetModalResult(mrOk);
    return true;
  }
  Actualiser();
  return true;
}

void TFicheDetailBesoin::BtnModifierDisciplineClick() {
  // Starts the chooser on the present discipline. Confirming it unchanged has no effect, because
  // ModifierDisciplineVers refuses a move to the same discipline.
  std::uint32_t discipline = Discipline;
  if (FicDetailMEF::ChoisirUneDiscipline(BtnModifierDiscipline, discipline)) ModifierDisciplineVers(discipline);
}

// Common ending of creating and renaming a teacher. A name already in use is reported with a beep
// and a message, other failures are silent, and the list is refreshed only on success.
bool TFicheDetailBesoin::Resultat(TResultatNom r) {
  if (r == TResultatNom::NomDejaUtilise) {
    QApplication::beep();
    VclDialogue::AfficherMessage(true, Traduire("FicDetailBesoinNomDejaDansListe"), "", gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
  }
  if (r != TResultatNom::Fait) return false;
  Actualiser();
  return true;
}

bool TFicheDetailBesoin::CreerProfesseur(const std::string& nom) { return Resultat(Apports.Creer(nom)); }

bool TFicheDetailBesoin::RenommerProfesseur(std::size_t ligne, const std::string& nom) {
  return Resultat(Apports.Renommer(ligne, nom));
}

// Kept apart from the input so that the value can be set without a dialog. Only the field is
// redrawn, as the list does not depend on it here.
bool TFicheDetailBesoin::SaisirRestitution(std::int32_t minutes) {
  if (!WinDetailBesoin::ModifierRestitution(Discipline, minutes)) return false;
  AfficherRestitution();
  return true;
}

// Opens the duration input on a double click in the restitution field. Returning true stops the
// event there, even if the input is cancelled; in consultation the click goes on to the base class
// like any other event.
bool TFicheDetailBesoin::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick && objet == InputRestitutionDeMoyens && !WinFichier::EnConsultation()) {
    std::int32_t duree = WinDiscipline::RestitutionMoyensDiscipline(Discipline);
    if (SaisieDuree::SaisirDuree(InputRestitutionDeMoyens, InputRestitutionDeMoyens->RectangleSaisie(0), true, false,
                                 false, 0, 0, 30000000, duree))
      SaisirRestitution(duree);
    return true;
  }
  return TXeSkinFormArrondie::eventFilter(objet, e);
}

namespace FicDetailBesoin {

namespace {
// The window lives on the stack and ShowModal returns only once it is closed. The global pointer
// is therefore valid just during that call, and is reset before the window is destroyed so that it
// cannot dangle.
void Afficher(int mode, std::uint32_t discipline) {
  TFicheDetailBesoin fiche(FenetreDeRattachement(), mode, discipline,
                           WinPreference::InfosBaseCourante().PrevisionParClasses != 0);
  FicheDetailBesoin = &fiche;
  fiche.ShowModal();
  FicheDetailBesoin = nullptr;
}
}  // namespace

void AfficherBesoinsDiscipline(std::uint32_t discipline) { Afficher(0, discipline); }
// Translates the flag into the window's mode: true gives 2, the provisional contributions that can
// be edited by adding and deleting teachers, false gives 1, the definitive ones with their totals.
void AfficherApportsDiscipline(bool provisoire, std::uint32_t discipline) { Afficher(provisoire ? 2 : 1, discipline); }

void Initialiser() { Traduction::AjouterTextes(TextesFicDetailBesoin); }

}  // namespace FicDetailBesoin
}  // namespace zem
