/*
 * Shows the formations as a list edited in place and publishes the rows picked in it to the other
 * displays. The rows belong to WinPrevisionnel, not to the window: Afficher creates and fills
 * them, Actualiser fills them again and Masquer frees them, after which sorting and publishing do
 * nothing. A typed cell goes through Editer into the formation, and the sort it calls for waits
 * for the end of the entry. Selections are carried as formation numbers, since a row's rank can
 * change at a refill. TraiterSelection is where the list's selection becomes the one the rest of
 * the program reads.
 */
#include "forecast/ui/FicListeMEF.h"

#include "ui/lists/FicElevesParStructure.h"

#include <QApplication>

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "forecast/ui/FicDetailMEF.h"
#include "forecast/ui/WinAffPreparationRecapitulatifServiceClasse.h"
#include "forecast/ui/WinPrevisionnel.h"
#include "framework/ArrayOfCardinal.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/SaisiesChamps.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeMEF {

using Traduction::Traduire;
namespace P = WinPrevisionnel;

// The two kinds are separate numberings: this one finds the list's selection and extraction in
// InfosListe, while Genre below finds its column settings. They must not be swapped.
constexpr std::uint8_t GenreListe = 8;
constexpr std::uint8_t Genre = WinColon::GenreMEF;

// Initialiser hands these texts to Traduction; it has to run before a window is built, because the
// constructor already translates its titles.
const Traduction::TTexte TextesListeMEF[] = {
    {"FicListeMEFLabelMEF", "Formations"},
    {"FicListeMEFTitreLong", "Liste des formations (MEF)"},
    {"FicListeMEFNouveauCourt", "Nouvelle"},
    {"FicListeMEFNouveauLong", "Nouvelle formation"},
    {"FicMefPrvNouveau", "Nouvelle"},
    {"FicListeMEFHintPersonnaliser", "Personnaliser la liste des formations"},
    {"FicListeMEFHintLibelle", "Libellé de la formation"},
    {"FicListeMEFHintCode1", "Code de la formation"},
    {"FicListeMEFHintEffectif", "Effectif de la formation"},
    {"FicListeMEFHintNiveau", "Niveau de la formation"},
    {"FicListeMEFHintEffectifParClasse", "Nombre d'élèves par classe"},
    {"FicListeMEFHintCode2", "Second code de la formation"},
    {"FicMefPrvNomDejaDansListe", "Une formation porte déjà ces codes."},
    {"FicMefPrvNiveaux", "Niveaux"},
    {"WinAffMEFAnnuler", "Annuler"},
};

// Set by the constructor and cleared by the destructor or Finaliser, so code outside the class
// must test it for null before using it.
TFicheListeMEF* fenetre = nullptr;

// Turns a row of the drawn list into a rank counted from 1. With two fixed rows (titles and
// creation row), row 2 gives 2 - 2 + 1 = 1; in consultation there is one fixed row, and row 1
// gives rank 1.
const TLigneMEF* LigneDe(TZemCustomList& l, int ligne) {
  return P::LigneMEF(static_cast<std::size_t>(ligne - l.FixedRows() + 1));
}
// The creation row is the last fixed row, row 1 when there are two. In consultation the same test
// matches the title row 0, so callers check the consultation mode where it matters.
bool LigneCreation(TZemCustomList& l, int ligne) { return ligne == l.FixedRows() - 1; }

void Ecrire(TZemCustomList& l, const QRect& r, const std::string& texte, std::uint32_t format) {
  l.Canvas().EcrireTexteCellule(r, 2, 2, texte, format);
}

// Decides whether the entry moves on to another cell: the value must have been accepted, the list
// must not be in the eeModification state, and the key must be neither of the two that end an
// entry.
bool Poursuivre(TZemCustomList& l, bool valide, TypeToucheDeValidation touche) {
  // Return and the up arrow end an entry; the others go on down the column.
  return valide && (l.EtatEdition() & eeModification) == 0 && touche != tvRetour &&
         touche != tvFlecheHaut;
}


// Tells the user that the codes are taken. It changes no data: the caller must return without
// marking the base as modified.
void Refuser() {
  QApplication::beep();
  VclDialogue::AfficherMessage(true, Traduire("FicMefPrvNomDejaDansListe"), "", gmMessage,
                               BoutonsDeValeur(1u << mdbOk));
}

// After a change of an existing row: the list sorted again.
void Retrier() { WinTri::Etat().MEFATrier = true; }

// Gives the text of a cell for drawing, for the hints and for Editer, which compares it with what
// was typed to see whether anything changed. Zero is shown differently by column: a headcount of 0
// gives "0", 0 students per class gives "-", and no level gives an empty text.
std::string TexteCellule(const TLigneMEF& m, std::uint8_t colonne) {
  switch (colonne) {
    case P::TriLibelle:
      return m.LibelleLong.str();
    case P::TriCode:
      return m.Code.str();
    case P::TriEffectif:
      return IntToStr(m.EffectifMEF);
    case P::TriNiveau:
      return m.Niveau ? WinNiveau::LibelleNiveau(m.Niveau) : std::string();
    case P::TriEffectifParClasse:
      return m.EffectifParClasse == 0 ? std::string("-") : IntToStr(m.EffectifParClasse);
    case P::TriCode2:
      return m.Code2.str();
    default:
      return {};
  }
}

void Editer(std::uint8_t colonne, TZemCustomList& l, int col, int ligne, bool& continuer,
            TypeToucheDeValidation& touche) {
  // Set first, so that a return for a cancelled, refused or unchanged entry ends the entry there.
  continuer = false;
  if (WinFichier::EnConsultation()) return;
  WinTri::Etat().MEFATrier = false;
  TLigneMEF& creation = FicListeMEF::LigneCreationMEF();
  // A formation is made in two steps: the label is kept in the creation line and the entry goes
  // on, then the code creates the formation from that line. The other columns cannot be typed on
  // this row.
  if (LigneCreation(l, ligne)) {
    std::string texte;
    switch (colonne) {
      case P::TriLibelle:
        texte = creation.LibelleLong.str();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 40, true, false,
                                              nullptr, touche, texte))
          return;
        creation.LibelleLong = WinPrApp::Ebarbe(texte);
        continuer = true;
        return;
      case P::TriCode: {
        texte = creation.Code.str();
        if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, 6, true, true,
                                              nullptr, touche, texte))
          return;
        creation.Code = WinPrApp::Ebarbe(texte);
        // When the creation is refused, the code alone is emptied; the label already typed stays
        // in the creation line, so the user has just the code to type again.
        if (!P::CreerMEFDepuisLigne(creation)) {
          Refuser();
          creation.Code = std::string_view();
          return;
        }
        // The number is taken right after the creation, while the unit stands on the new
        // formation. Its rank can be looked up only once the rows have been filled again, as it
        // had no row before.
        const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
        P::RemplirLignesMEF();
        if (fenetre) {
          // Actualiser(0) puts the old selection back without publishing it. That selection is
          // then replaced by the new formation alone, and TraiterSelection publishes the result
          // once.
          fenetre->Actualiser(0);
          fenetre->ListeMEF->ViderSelection();
          fenetre->ListeMEF->SelectionnerLigne(static_cast<int>(P::RangDuMEF(mef)));
          fenetre->TraiterSelection();
        }
        WinFichier::SignalerBaseModifiee();
        return;
      }
      default:
        return;
    }
  }
  const TLigneMEF* ligneMEF = LigneDe(l, ligne);
  if (!ligneMEF) return;
  // A copy, so that the old values and the formation's number stay the same through the entry and
  // the changes below, whatever happens to the rows meanwhile.
  const TLigneMEF m = *ligneMEF;
  bool change = false;
  switch (colonne) {
    case P::TriLibelle:
    case P::TriCode:
    case P::TriCode2: {
      const P::TTexteMEF champ = colonne == P::TriLibelle ? P::TTexteMEF::LibelleLong
                                 : colonne == P::TriCode  ? P::TTexteMEF::Code
                                                          : P::TTexteMEF::Code2;
      std::string texte = TexteCellule(m, colonne);
      // The longest text accepted: 40 characters for the label, 6 for the code, as on the creation
      // row, and 5 for the second code.
      const int longueur = colonne == P::TriLibelle ? 40 : colonne == P::TriCode ? 6 : 5;
      if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stChaine, col, ligne, longueur, true,
                                            colonne == P::TriCode, nullptr, touche, texte))
        return;
      texte = WinPrApp::Ebarbe(texte);
      // Compared after trimming, so adding blanks around the old text does not count as a change
      // and does not mark the base as modified.
      if (texte == TexteCellule(m, colonne)) return;
      // The formation first: a pair of codes already taken is refused and the
      // row keeps what the base holds.
      if (!P::ModifierTexteMEF(m.MEF, champ, texte)) {
        Refuser();
        return;
      }
      change = true;
      // A label never leads on to another cell; the two codes do, if the key allows it.
      continuer = colonne != P::TriLibelle && Poursuivre(l, true, touche);
      break;
    }
    case P::TriEffectif:
    case P::TriEffectifParClasse: {
      std::string texte =
          IntToStr(colonne == P::TriEffectif ? m.EffectifMEF : m.EffectifParClasse);
      if (!Saisies::SaisirTexteCelluleListe(l, Saisies::stEntier, col, ligne, 3, true, false,
                                            nullptr, touche, texte))
        return;
      texte = WinPrApp::Ebarbe(texte);
      // An emptied cell means different things in the two columns. For the headcount it leaves the
      // old value; for the students per class it stores 0, which is then drawn as "-". Text that
      // is not a number is taken as 0 in both.
      if (colonne == P::TriEffectif) {
        if (texte.empty()) return;
        change = P::ModifierEffectifMEF(m.MEF, StrToIntDef(texte, 0));
      } else {
        change = P::ModifierEffectifParClasseMEF(m.MEF, texte.empty() ? 0 : StrToIntDef(texte, 0));
      }
      // A value reported as unchanged also stops the run down the column, since change is what
      // Poursuivre receives as the validity.
      continuer = Poursuivre(l, change, touche);
      break;
    }
    case P::TriNiveau: {
      const QRect r = l.RectangleCellule(col, ligne);
      std::uint32_t niveau = 0;
      // The level is picked in a pop-up and not typed. Giving up there leaves the formation as it
      // was, and as no key ends the choice, the next cell depends on the change alone.
      if (!FicListeMEF::ChoisirNiveau(&l, l.viewport()->mapToGlobal(r.bottomLeft()), niveau)) return;
      change = P::ModifierNiveauMEF(m.MEF, niveau);
      continuer = change;
      break;
    }
    default:
      return;
  }
  // Past this point the formation has been changed. The rows are only marked for sorting here:
  // moving them now would shift the cells under a user typing down the column. SurTerminerEdition
  // does the sort.
  if (!change) return;
  WinFichier::SignalerBaseModifiee();
  Retrier();
  l.Invalider();
}

// The next cell of an entry down a column: on the headcount, level and
// second code, the next row still without a value; elsewhere, past the end.
void ContinuerEdition(TZemCustomList& l, TListCoord cellule, TypeToucheDeValidation touche,
                      TListCoord& suivant) {
  // On the creation row the usual move applies, which takes the user from the label to the code.
  if (LigneCreation(l, cellule.Y)) {
    vclliste::ContinuerEditionParDefaut(cellule, touche, suivant);
    return;
  }
  auto* sl = TXeSkinListe::SkinListeDe(&l);
  // The column is found by its name, since the user's layout may place it anywhere. Without a skin
  // list the type is 0, which is no column to fill downwards, so the entry ends.
  const std::uint8_t colonne =
      sl ? P::IndiceColonneMEF(sl->NomColonneAffichee(cellule.X + 1)) : std::uint8_t{0};
  int r = cellule.Y + 1;
  const bool sauter =
      colonne == P::TriEffectif || colonne == P::TriNiveau || colonne == P::TriCode2;
  if (!sauter) {
    // A row equal to RowCount does not exist, and moving there ends the entry. The search below
    // reaches the same value when no later row lacks a value.
    r = l.RowCount();
  } else {
    for (; r < l.RowCount(); ++r) {
      const TLigneMEF* m = LigneDe(l, r);
      if (!m) continue;
      if ((colonne == P::TriEffectif && m->EffectifMEF == 0) ||
          (colonne == P::TriNiveau && m->Niveau == 0) ||
          (colonne == P::TriCode2 && m->Code2.empty()))
        break;
    }
  }
  // The answer is an offset from the current cell, not a position. From row 3, with the next empty
  // value on row 6, it is {0, 3}; in a list of 10 rows with nothing left to fill it is {0, 7},
  // past the last row.
  suivant = {0, r - cellule.Y};
}

}  // namespace DListeMEF

using namespace DListeMEF;

// ---- The shared part

void TCustomFicheListeMEF::RecupereSelection(TListeNumeros& liste) {
  // Emptied before the list is tested, so the caller gets an empty selection, not its old content,
  // when there is no list.
  Traces::ViderListe(liste);
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
    if (const TLigneMEF* m = P::LigneMEF(static_cast<std::size_t>(l->LigneSelectionnee(i))))
      Traces::InsererTrie(m->MEF, liste);
}

void TCustomFicheListeMEF::AppliquerSelection(const TListeNumeros& liste) {
  TXeSkinListe* l = RecupereListe();
  if (!l) return;
  // The old selection is dropped first, then numbers are turned back into ranks. A formation that
  // no longer has a row gets rank 0 and is skipped, so a selection made before a deletion can be
  // passed as it is.
  l->ViderSelection();
  for (std::uint32_t p = 1; p <= liste.Nombre; ++p)
    if (const std::size_t r = P::RangDuMEF(liste.Valeur(p))) l->SelectionnerLigne(static_cast<int>(r));
  l->Invalider();
}

bool TCustomFicheListeMEF::RecupereRessource(std::uint32_t element, std::uint32_t& numero,
                                             std::uint32_t& genre, std::uint32_t& numeroElement,
                                             std::uint32_t& genreElement) {
  // The outputs are set on both outcomes: the kinds are 0, and the two numbers are the element or
  // 0. The formation must have a row and still exist in the base. On success the unit is also left
  // standing on it, which the caller may notice as a changed current position.
  genre = genreElement = 0;
  const bool existe = P::RangDuMEF(element) != 0 && WinMEF::Unite().Existe(element);
  numero = numeroElement = existe ? element : 0;
  if (existe) WinMEF::Unite().AllerA(element);
  return existe;
}

void TCustomFicheListeMEF::RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                                             std::int32_t& selectionnes) {
  // The total and the shown count are the same number, as this list hides no formation. Without an
  // open unit both are 0.
  total = affiches =
      static_cast<std::int32_t>(WinMEF::Unite().Handle() ? WinMEF::NombreDeMEF() : 0);
  selectionnes = RecupereListe() ? RecupereListe()->NombreLignesSelectionnees() : 0;
}

std::int32_t TCustomFicheListeMEF::RemplirAvecTout(TArrayOfCardinal& tableau) {
  tableau.Vider();
  // Ranks run from 1 to the number of rows inclusive, so the array follows the order on screen.
  for (std::size_t r = 1; r <= P::NombreLignesMEF(); ++r) tableau.Ajouter(P::LigneMEF(r)->MEF);
  return tableau.NombreElements();
}

// ---- The window

TFicheListeMEF::TFicheListeMEF(QWidget* parent) : TCustomFicheListeMEF(parent) {
  setObjectName(QStringLiteral("FicheListeMEF"));
  PanelFenetreMEF = new QWidget(this);
  PanelFenetreMEF->setObjectName(QStringLiteral("PanelFenetreMEF"));
  PanelTitreMEF = new TXeSkinPanelTitre(PanelFenetreMEF);
  PanelTitreMEF->setObjectName(QStringLiteral("PanelTitreMEF"));
  PanelTitreMEF->SetCaption("Liste MEF");
  PanelListeMEF = new QWidget(PanelFenetreMEF);
  PanelListeMEF->setObjectName(QStringLiteral("PanelListeMEF"));
  ListeMEF = new TXeSkinListe(PanelListeMEF);
  ListeMEF->setObjectName(QStringLiteral("ListeMEF"));
  ListeMEF->SetXeSkinData(Habillage(1));
  PreparerListeRessources(*ListeMEF, Traduire("FicListeMEFNouveauCourt"),
                          Traduire("FicListeMEFNouveauLong"),
                          Traduire("FicListeMEFHintPersonnaliser"));
  TitreCourt = Traduire("FicListeMEFLabelMEF");
  TitreLong = Traduire("FicListeMEFTitreLong");
  PanelFenetreMEF->hide();
  // The last window built becomes the current one. Its panel stays hidden until Afficher gives it
  // a parent.
  fenetre = this;
}

TFicheListeMEF::~TFicheListeMEF() {
  // The pointer is cleared only if it still names this window; a newer one may have taken its
  // place, and must not be forgotten when the older one goes.
  if (fenetre == this) fenetre = nullptr;
}

void TFicheListeMEF::Afficher(QWidget* parent, std::uint16_t options) {
  PanelFenetreMEF->hide();
  ListeMEF->SetEditable(WinAffichage::GroupeDeTravailCourant == 1);
  // The rows must exist and be filled before the list is given their number below. The selection
  // comes last, since it is applied by rank to rows already in place.
  P::CreerLignesMEF();
  P::RemplirLignesMEF();
  DefinirColonnes();
  PanelFenetreMEF->setParent(parent ? parent : this);
  PanelTitreMEF->SetCaption(RecupereTitre(options));
  // The title's button: the default sizes of next year's structures.
  PanelTitreMEF->SetBoutonConfiguration(true);
  PanelTitreMEF->OnConfigurationClick = [this] {
    // New default sizes can alter the rows but not the selection, hence mode 0, which refills
    // without publishing.
    if (FicElevesParStructure::ModifierEffectifsParDefaut()) Actualiser(0);
  };
  PanelTitreMEF->SetBoutonFermer(false);
  ListeMEF->InitialiserLignes(static_cast<int>(P::NombreLignesMEF()), 2, 0);
  ListeMEF->show();
  PanelFenetreMEF->show();
  AppliquerSelection(WinAffichage::InfosListe(GenreListe).Selection);
}

void TFicheListeMEF::DefinirColonnes() {
  TXeSkinListe& l = *ListeMEF;
  l.SupprimerColonnes();
  const bool consultation = WinFichier::EnConsultation();
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecMultiSelec);
  // Deleting, creating and typing are switched together. They are excluded explicitly in
  // consultation, because the options start from those the list already has.
  for (TZemOption x : {AvecSuppression, AvecCreation, AvecModification})
    consultation ? o.Exclure(x) : o.Inclure(x);
  l.SetZemOptions(o);
  // The second fixed row is the creation row. LigneDe and LigneCreation count from this number, so
  // it must agree with the consultation mode used for the drawing and entry handlers below.
  l.SetFixedRows(consultation ? 1 : 2);
  struct TColonne {
    std::uint8_t Type;
    int Largeur;
    const char* Bulle;
    std::uint32_t Format;
  };
  static const TColonne colonnes[] = {
      {P::TriLibelle, 250, "FicListeMEFHintLibelle", DT_LEFT},
      {P::TriCode, 70, "FicListeMEFHintCode1", DT_LEFT},
      {P::TriEffectif, 70, "FicListeMEFHintEffectif", DT_RIGHT},
      {P::TriNiveau, 70, "FicListeMEFHintNiveau", DT_LEFT},
      {P::TriEffectifParClasse, 70, "FicListeMEFHintEffectifParClasse", DT_RIGHT},
      {P::TriCode2, 70, "FicListeMEFHintCode2", DT_LEFT},
  };
  for (const TColonne& c : colonnes) {
    // The name, type and format are captured by value: the handlers run long after this loop has
    // ended.
    const std::string nom = P::ColonnesMEF[c.Type];
    const std::uint8_t type = c.Type;
    const std::uint32_t format = c.Format;
    TProcDessinColonne creation;
    // Two columns draw something on the creation row. At rest the label column invites the user to
    // create; during a creation both show what has been typed so far.
    if (type == P::TriLibelle)
      creation = [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
        if (WinFichier::EnConsultation()) return;
        TCanevas& cv = li.Canvas();
        if (li.EtatEdition() == eeCreation) {
          Ecrire(li, r, FicListeMEF::LigneCreationMEF().LibelleLong.str(), DT_LEFT);
          return;
        }
        // The canvas serves the other cells too, so its font and colour are put back once the bold
        // invitation is drawn.
        const QFont avant = cv.Police;
        const TColor couleur = cv.CouleurPolice;
        cv.Police.setBold(true);
        cv.CouleurPolice = 0x800000;
        Ecrire(li, r, Traduire("FicMefPrvNouveau"), DT_LEFT);
        cv.Police = avant;
        cv.CouleurPolice = couleur;
      };
    else if (type == P::TriCode)
      creation = [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
        if (li.EtatEdition() == eeCreation)
          Ecrire(li, r, FicListeMEF::LigneCreationMEF().Code.str(), DT_LEFT);
      };
    l.AjouterColonne(
        nom, c.Largeur,
        [nom](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          WinCustomFicheListe::DessinerTitreColonne(li, r, Genre, nom, rect);
        },
        creation,
        [type, format](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
          if (const TLigneMEF* m = LigneDe(li, r)) Ecrire(li, rect, TexteCellule(*m, type), format);
        },
        consultation ? TProcEditionColonne()
                     : TProcEditionColonne([type](TZemCustomList& li, int col, int ligne,
                                                  bool& continuer, TypeToucheDeValidation& touche) {
                         Editer(type, li, col, ligne, continuer, touche);
                       }),
        Traduire(c.Bulle));
  }
  l.SetNombreTris(1);
  BrancherListe(l, Genre);
  // Selection changes during an entry are not published: refreshing the displays then would
  // disturb the cell being typed.
  l.SurSelection = [this](TZemCustomList& li) {
    if (!li.EditionEnCours()) TraiterSelection();
  };
  l.SurSuppression = [](TZemCustomList&) {
    if (!WinFichier::EnConsultation()) FicListeMEF::SupprimerSelection();
  };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { Trier(); };
  l.SurAccederInfoFantome = [](TZemCustomList& li, int, int r) {
    const TLigneMEF* m = LigneDe(li, r);
    return m ? m->LibelleLong.str() : std::string();
  };
  // Hints: the long label and the level, which their cells may cut.
  l.SurAccederHint = [](TXeSkinListe& li, int colonne, int ligne) -> std::string {
    // Here the row is already a rank from 1 and is not passed through LigneDe. The max keeps a
    // negative row from becoming a huge unsigned rank.
    const TLigneMEF* m = P::LigneMEF(static_cast<std::size_t>(std::max(ligne, 0)));
    if (!m || ligne < 1) return {};
    const std::string nom = li.NomColonne(colonne);
    if (nom == "ColLibelleMEF") return m->LibelleLong.str();
    if (nom == "ColNiveauMEF") return TexteCellule(*m, P::TriNiveau);
    return {};
  };
  l.SurContinuerEdition = &ContinuerEdition;
  l.SurTerminerEdition = [this](TZemCustomList&) {
    if (WinTri::Etat().MEFATrier) Trier();
  };
  RestaurerColonnes();
}

void TFicheListeMEF::RestaurerColonnes() {
  TXeSkinListe& l = *ListeMEF;
  const std::uint8_t type = P::TypeTriMEF();
  // The remembered sort is used if it is one of the types 1 to 6 and its column is in the list; a
  // type of 0 or 7, for instance, falls back to the label.
  const std::string tri = type >= 1 && type < 7 && l.NumeroColonne(P::ColonnesMEF[type]) > 0
                              ? P::ColonnesMEF[type]
                              : "ColLibelleMEF";
  RestaurerColonnesDuGenre(l, Genre, "ColMEFBidon", tri);
  // The entry order follows the column types, not the places the user has given the columns.
  for (std::uint8_t t = 1; t < 7; ++t)
    if (const int n = l.NumeroColonne(P::ColonnesMEF[t]); n > 0) l.SetOrdreSaisie(n, t);
}

void TFicheListeMEF::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  AppliquerTaillesColonnes(*ListeMEF, Genre, nullptr, taille, rect);
  PanelFenetreMEF->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  ListeMEF->show();
  // Called once the panel has its new geometry, from which the title and the list are laid out.
  PanelFenetreMEFPreResize();
}

void TFicheListeMEF::PanelFenetreMEFPreResize() {
  DisposerPanneaux(*PanelFenetreMEF, *PanelTitreMEF, *PanelListeMEF, *ListeMEF, 5);
}

void TFicheListeMEF::Actualiser(std::uint8_t mode) {
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListe);
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  // The selection is read as numbers before the rows are refilled. A formation at rank 3 may come
  // back at rank 1, and keeping the rank would select another one.
  RecupereSelection(selection);
  P::RemplirLignesMEF();
  ListeMEF->InitialiserLignes(static_cast<int>(P::NombreLignesMEF()), 2, 0);
  // With nothing selected in the list, the kind's stored selection is used if the extraction
  // follows it, otherwise the extraction.
  AppliquerSelection(selection.Nombre ? selection
                     : WinAffichage::ExtractionSuitSelection ? infos.Selection
                                                             : infos.Extraction);
  Traces::LibererListe(selection);
  ListeMEF->Invalider();
  // Mode 0 leaves the published selection alone, for callers that publish themselves or have
  // nothing new to publish.
  if (mode) TraiterSelection();
}

void TFicheListeMEF::Masquer() {
  // The rows are shared, so they are freed only while this kind of list is the current one.
  if (WinAffichage::GenreListeCourante() != GenreListe) return;
  P::LibererLignesMEF();
  PanelFenetreMEF->hide();
  // The panel comes back under its own window; left under the frame, it would be destroyed with
  // it.
  PanelFenetreMEF->setParent(this);
}

void TFicheListeMEF::Trier() {
  const std::uint8_t type = P::IndiceColonneMEF(ListeMEF->GetColonneTri(1));
  // The column chosen on the list is the first variant's.
  if (type != 0) WinTri::Etat().Reglages.MEF[0] = type;
  TrierSelonColonne(type != 0 ? type : P::TypeTriMEF());
}

void TFicheListeMEF::TrierSelonColonne(std::uint8_t colonne) {
  if (!P::LignesMEFExistent()) return;
  // A type outside the range leaves the sort as it was, but the rows are still refilled. Nothing
  // is sorted here directly: Actualiser fills the rows again with the type stored here, then
  // publishes the selection.
  if (colonne >= P::TriLibelle && colonne <= P::TriCode2) P::TypeTriMEF() = colonne;
  WinTri::Etat().MEFATrier = false;
  Actualiser(1);
}

void TFicheListeMEF::TraiterSelection() {
  if (!P::LignesMEFExistent()) return;
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListe);
  RecupereSelection(infos.Selection);
  // When the extraction follows the selection it is rebuilt as a copy, so it becomes empty if
  // nothing is selected.
  if (WinAffichage::ExtractionSuitSelection) {
    Traces::ViderListe(infos.Extraction);
    for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p)
      Traces::InsererTrie(infos.Selection.Valeur(p), infos.Extraction);
  }
  std::vector<std::uint32_t>& affiches = P::MEFsAffiches();
  affiches.clear();
  // An empty selection shows the extraction, so the services display does not go blank just
  // because the user has clicked no row.
  const TListeNumeros& source = infos.Selection.Nombre ? infos.Selection : infos.Extraction;
  for (std::uint32_t p = 1; p <= source.Nombre; ++p) affiches.push_back(source.Valeur(p));
  WinAffPreparationRecapitulatifServiceClasse::SuivreFormationsAffichees(affiches);
  // The creation row starts from the first formation shown.
  TLigneMEF& creation = FicListeMEF::LigneCreationMEF();
  // Reset first, so that nothing from an earlier selection or a half-typed creation remains when
  // no formation is shown.
  creation = TLigneMEF{};
  if (!affiches.empty() && WinMEF::Unite().Existe(affiches.front())) {
    // Reading the formation moves the unit, so the guard is taken before the move.
    TGardePosition garde(WinMEF::Unite());
    WinMEF::Unite().AllerA(affiches.front());
    creation = P::LigneDuMEFCourant();
  }
  // Last, because the displays refreshed here read what was stored above.
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
}

namespace FicListeMEF {

TFicheListeMEF* FenetreCourante() { return fenetre; }

bool ChoisirNiveau(QWidget* parent, const QPoint&, std::uint32_t& niveau) {
  // Row 0 is no level, then the levels in the order of their numbers.
  std::vector<std::pair<std::string, std::uint32_t>> choix{{"-", 0u}};
  // If the levels are not open, "-" is the sole choice offered.
  if (WinNiveau::Unite().Handle())
    for (const WinPrApp::TLigneNiveau& n : WinPrApp::LignesNiveaux()) choix.emplace_back(n.Libelle, n.Numero);
  std::uint32_t numero = 0;
  if (!FicDetailMEF::ChoisirUnElement(parent, Traduire("FicMefPrvNiveaux"), choix, numero)) return false;
  // The pop-up returns the level's own number, which is converted here into the one the formations
  // store. The caller's variable is written on this path alone and keeps its value when the choice
  // is given up.
  niveau = WinPrApp::ChercherNiveauParNumero(numero);
  return true;
}

// A single line shared by the drawing, the entry and TraiterSelection. It outlives the window,
// which is why Finaliser empties it.
TLigneMEF& LigneCreationMEF() {
  static TLigneMEF ligne;
  return ligne;
}

bool SupprimerSelection() {
  if (WinFichier::EnConsultation()) return false;
  TypeInfosListe& infos = WinAffichage::InfosListe(GenreListe);
  std::vector<std::uint32_t> mefs;
  for (std::uint32_t p = 1; p <= infos.Selection.Nombre; ++p) mefs.push_back(infos.Selection.Valeur(p));
  const std::size_t avant = mefs.size();
  // The list is passed to be changed: on return it holds the formations that were kept. With 5
  // selected and 2 kept, the sizes differ and the displays are rebuilt; if all 5 are kept, nothing
  // is refreshed but the result is still true, as the user did confirm.
  if (!P::SupprimerMEFs(mefs)) return false;
  if (mefs.size() != avant) {
    // The formations kept stay selected.
    Traces::ViderListe(infos.Selection);
    for (const std::uint32_t m : mefs) Traces::InsererTrie(m, infos.Selection);
    if (fenetre) {
      // The refill restores a selection of its own choosing, so the kept formations are applied
      // after it and then published.
      fenetre->Actualiser(0);
      fenetre->AppliquerSelection(infos.Selection);
      fenetre->TraiterSelection();
    }
    WinFichier::SignalerBaseModifiee();
  }
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesListeMEF);
  // Lets the sort service reach this list without knowing its class; Finaliser removes the link.
  WinTri::Services.TrierListeMEF = WinCustomFicheListe::TriDeLaListe(GenreListe);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "PREV", "MEF", "", {"TFicheListeMEF", [] { return std::make_shared<TFicheListeMEF>(); }});
}

void Finaliser() {
  WinTri::Services.TrierListeMEF = nullptr;
  LigneCreationMEF() = TLigneMEF{};
  fenetre = nullptr;
}

}  // namespace FicListeMEF
}  // namespace zem
