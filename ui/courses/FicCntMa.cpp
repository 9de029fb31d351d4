/*
 * Edits the rules between one subject A, taken from the subjects list's selection, and the
 * subjects B tied to it. Actualiser reads A, embeds the pair table borrowed from another form and
 * calls Reconstruire, which reloads the B rows, settles the current B and refreshes that table.
 * The current B lives in FicCntMa::MatiereB, outside the form, and must be set before the table is
 * refreshed. Adding or deleting a B changes the base, marks it as modified, then goes through
 * Reconstruire again. Choosers for subjects and for maxima complete the display.
 */
#include "ui/courses/FicCntMa.h"

#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <array>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/DessinsContraintes.h"
#include "ui/courses/FicContrainteMatiereClasse.h"
#include "ui/courses/WinCntMatiere.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace FicCntMa {

// The choosers the display falls back on when no other is installed.
std::vector<std::uint32_t> ChoisirMatieresParMenu();

const Traduction::TTexte Textes[] = {
    {"FicCntMaTitre", "Contraintes entre matières"},
    {"FicCntMaMatiereB", "Matières B"},
    {"FicCntMaLieeeALaMatiere", "liées à la matière A"},
    {"FicCntMaAjouterCourt", "Ajouter"},
    {"FicCntMaAjouterLong", "Ajouter des matières B"},
    {"FicCntMaChoisirMatiereA", "Sélectionnez une seule matière A dans la liste des matières."},
    {"FicCntMaChoisirMatiereB", "Choisissez une matière B."},
    {"FicCntMaCode", "Code"},
    {"FicCntMaMatiere", "Matières"},
    {"FicCntMaLibelle", "Libellé"},
    {"FicCntMaToutesLesClasses", "à toutes les classes"},
    {"FicCntMaClassesSelectionnees", "aux classes sélectionnées"},
    {"FicCntMatHint1", "Couleur de la matière"},
    {"FicCntMatHint2", "Code de la matière"},
    {"FicCntMatHint3", "Libellé de la matière"},
    {"WinMatieVVSupprimerContraintesSelectionnees",
     "Supprimer toutes les contraintes entre ces deux matières ?"},
};

}  // namespace FicCntMa

using Traduction::Traduire;
namespace CM = WinCntMatiere;

namespace {

// The subjects list's selection (list kind 1).
std::uint32_t MatiereSelectionnee() {
  // Zero means no subject A, whether nothing is selected or several subjects are: with 3 selected
  // the result is 0, and Actualiser shows its message instead of the list.
  const TypeInfosListe& infos = WinAffichage::InfosListe(1);
  return infos.Selection.Nombre == 1 ? infos.Selection.Valeur(1) : 0;
}

// Null when there is no subjects list or when it is not a TCustomFicheListe, so the result must be
// tested.
TXeSkinListe* ListeDesMatieres() {
  auto* f = dynamic_cast<TCustomFicheListe*>(WinAffichage::InfosListe(1).Liste.get());
  return f ? f->RecupereListe() : nullptr;
}

// Entrer turns multiple selection off, since the display works on a single A, and Sortir turns it
// on. The options are read, changed and written back whole so that the others are kept.
void MultiSelectionMatieres(bool oui) {
  if (TXeSkinListe* l = ListeDesMatieres()) {
    TZemOptions o = l->GetZemOptions();
    if (oui)
      o.Inclure(AvecMultiSelec);
    else
      o.Exclure(AvecMultiSelec);
    l->SetZemOptions(o);
  }
}

using DessinsContraintes::Consultation;
using DessinsContraintes::Ecrire;

}  // namespace

TFicheContraintesMatiere::TFicheContraintesMatiere(QWidget* parent) : TFormAffichageZEM(parent) {
  setObjectName(QStringLiteral("FicheContraintesMatiere"));
  setWindowTitle(VersQString(Traduire("FicCntMaTitre")));
  RemplacerInstance(FicCntMa::FicheContraintesMatiere);
  // Must come before DefinirPanneauPrincipal, which is given the panel created here.
  Construire();
  DefinirPanneauPrincipal(PanelContraintesMatiere);
  resize(900, 500);
}

TFicheContraintesMatiere::~TFicheContraintesMatiere() {
  // The pair's table's panel goes back to its own form before this one's
  // children go.
  if (FicContrainteMatiereClasse::EstIncorpore() &&
      FicContrainteMatiereClasse::FicheContrainteMatiereClasse->PanelContrainteMatiereClasse
              ->parentWidget() == PanelContraintesMatiere)
    FicContrainteMatiereClasse::Detacher();
  // Cleared only if it still designates this form, since another instance may have taken the place
  // in the meantime.
  if (FicCntMa::FicheContraintesMatiere == this) FicCntMa::FicheContraintesMatiere = nullptr;
}

void TFicheContraintesMatiere::Construire() {
  PanelContraintesMatiere = new QWidget(this);
  PanelContraintesMatiere->setObjectName(QStringLiteral("PanelContraintesMatiere"));
  PanelMessage = new QLabel(PanelContraintesMatiere);
  PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
  PanelMessage->setAlignment(Qt::AlignCenter);
  PanelMessage->setWordWrap(true);
  PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereA")));
  PanelFenetreContraintesMatiere = new QWidget(PanelContraintesMatiere);
  PanelFenetreContraintesMatiere->setObjectName(QStringLiteral("PanelFenetreContraintesMatiere"));
  TitreListeContraintesMatiere = new TXeSkinPanelTitre(PanelFenetreContraintesMatiere);
  TitreListeContraintesMatiere->setObjectName(QStringLiteral("TitreListeContraintesMatiere"));
  TitreListeContraintesMatiere->SetTypeTitre(TT_Principal);
  TitreListeContraintesMatiere->SetBoutonFermer(false);
  TitreListeContraintesMatiere->SetCaption(Traduire("FicCntMaMatiereB"));
  SousTitreListeCntMatiere = new QLabel(PanelFenetreContraintesMatiere);
  SousTitreListeCntMatiere->setObjectName(QStringLiteral("SousTitreListeCntMatiere"));
  SousTitreListeCntMatiere->setText(VersQString(Traduire("FicCntMaLieeeALaMatiere")));
  SousTitreListeCntMatiere->setAlignment(Qt::AlignCenter);

  // Read once, so the mode is fixed for the life of the form. In consultation the list has one
  // fixed row instead of two, the label column has no edition callback and no deletion handler is
  // set.
  const bool consultation = Consultation();
  auto* l = DessinsContraintes::CreerListe(PanelFenetreContraintesMatiere,
                                           {.Nom = "ListeContraintesMatiere",
                                            .Creation = true,
                                            .CreationCourt = Traduire("FicCntMaAjouterCourt"),
                                            .CreationLong = Traduire("FicCntMaAjouterLong"),
                                            .LignesFixes = consultation ? 1 : 2});
  ListeContraintesMatiere = l;
  // Turns a list row, fixed rows included, into a subject B. With 2 fixed rows, row 2 gives
  // matieresB_[0] and row 1 gives 0; a row past the last subject also gives 0, and the drawing
  // callbacks then leave the cell alone.
  const auto matiereDe = [this](TZemCustomList& li, int ligne) -> std::uint32_t {
    const int rang = ligne - li.FixedRows();
    return rang >= 0 && static_cast<std::size_t>(rang) < matieresB_.size()
               ? matieresB_[static_cast<std::size_t>(rang)]
               : 0;
  };
  // The callback keeps the key's pointer, not a copy, so the key must be a literal or live as long
  // as the list. An empty key draws no title.
  const auto titre = [](const char* cle) -> TProcDessinColonne {
    return [cle](TZemCustomList& li, int, int r, TListZemDrawState, const QRect& rect) {
      if (r == 0 && *cle) Ecrire(li, rect, Traduire(cle), DT_LEFT, true);
    };
  };
  // Tints every other row, leaving selected ones alone. EstSelectionnee counts data rows from 1,
  // hence the conversion: with 2 fixed rows, row 2 is asked for as 1.
  const auto fond = [consultation](TZemCustomList& li, int ligne) {
    if ((ligne & 1) == 0 && !consultation && !li.EstSelectionnee(ligne - li.FixedRows() + 1))
      li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
  };
  l->AjouterColonne(
      "1", 30, titre(""), nullptr,
      [matiereDe](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          li.Canvas().CouleurPinceau =
              static_cast<TColor>(WinMatiere::Unite().Valeur(m, &TMatiere::CouleurMatiere));
          li.Canvas().RemplirRect(r);
        }
      },
      nullptr, Traduire("FicCntMatHint1"));
  l->AjouterColonne(
      "2", 96, titre("FicCntMaCode"), nullptr,
      [matiereDe, fond](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          fond(li, ligne);
          Ecrire(li, r, std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Code)), DT_LEFT);
        }
      },
      nullptr, Traduire("FicCntMatHint2"));
  l->AjouterColonne(
      "3", 140, titre("FicCntMaLibelle"), nullptr,
      [matiereDe, fond](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const std::uint32_t m = matiereDe(li, ligne)) {
          fond(li, ligne);
          Ecrire(li, r, std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)), DT_LEFT);
        }
      },
      consultation ? TProcEditionColonne()
                   : TProcEditionColonne([this](TZemCustomList& li, int, int ligne, bool& continuer,
                                                TypeToucheDeValidation&) {
                       continuer = false;
                       // Only the last fixed row, the creation row, opens a chooser: row 1 when
                       // there are 2 fixed rows. The installed chooser, which allows several
                       // subjects, is preferred; the menu used otherwise returns one at most.
                       if (ligne != li.FixedRows() - 1) return;
                       AjouterMatieresB(FicCntMa::Services.ChoisirMatieres
                                            ? FicCntMa::Services.ChoisirMatieres(
                                                  {.Titre = Traduire("FicCntMaMatiere"),
                                                   .TexteAnnuler = {},
                                                   .LargeurLibelle = 200,
                                                   .Plusieurs = true})
                                            : FicCntMa::ChoisirMatieresParMenu());
                     }),
      Traduire("FicCntMatHint3"));
  // Selected rows count from 1, so row 1 is matieresB_[0]. The range is tested because Sortir
  // empties matieresB_ without touching the rows; no selection or a row out of range makes the
  // current B 0.
  l->SurSelection = [this](TZemCustomList& li) {
    const int rang = li.NombreLignesSelectionnees() ? li.LigneSelectionnee(1) : 0;
    FicCntMa::MatiereB = rang >= 1 && static_cast<std::size_t>(rang) <= matieresB_.size()
                             ? matieresB_[static_cast<std::size_t>(rang - 1)]
                             : 0;
    RemplirTableau();
  };
  if (!consultation) l->SurSuppression = [this](TZemCustomList&) { SupprimerMatiereB(); };
  l->SurAccederInfoFantome = [matiereDe](TZemCustomList& li, int, int r) {
    const std::uint32_t m = matiereDe(li, r);
    return m ? std::string(WinMatiere::Unite().Valeur(m, &TMatiere::Libelle)) : std::string();
  };
  // Stays hidden until Actualiser finds a single subject A.
  PanelFenetreContraintesMatiere->hide();
}

void TFicheContraintesMatiere::Entrer() {
  actif_ = true;
  // Done before Actualiser reads the selection, which yields an A only when exactly one subject is
  // selected.
  MultiSelectionMatieres(false);
  Actualiser(0);
}

void TFicheContraintesMatiere::Sortir() {
  MultiSelectionMatieres(true);
  matieresB_.clear();
  // The pair table's panel belongs to another form, so it is given back when this display is left.
  FicContrainteMatiereClasse::Detacher();
  actif_ = false;
}

// The mode is ignored: each call reads the selection again and rebuilds the whole display. Without
// an A the current B is not reset, so Reconstruire can look for it again once a subject is
// selected.
void TFicheContraintesMatiere::Actualiser(std::int32_t) {
  matiereA_ = MatiereSelectionnee();
  if (matiereA_ == 0) {
    PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereA")));
    PanelMessage->show();
    PanelFenetreContraintesMatiere->hide();
    FicContrainteMatiereClasse::Detacher();
    return;
  }
  PanelMessage->setText(VersQString(Traduire("FicCntMaChoisirMatiereB")));
  // Embedded before Reconstruire, which ends by refreshing the table, and before Disposer, which
  // places the table's panel only while it is embedded.
  FicContrainteMatiereClasse::Incorporer(PanelContraintesMatiere);
  Reconstruire();
  PanelMessage->hide();
  PanelFenetreContraintesMatiere->show();
  Disposer();
}

void TFicheContraintesMatiere::Reconstruire() {
  matiereA_ = MatiereSelectionnee();
  matieresB_ = CM::MatieresLiees(matiereA_);
  TXeSkinListe& l = *ListeContraintesMatiere;
  // The old selection refers to rows of the previous list, so it is dropped before the row count
  // changes.
  l.ViderSelection();
  l.SetRowCount(l.GetFixedRows() + static_cast<int>(matieresB_.size()));
  if (matieresB_.empty()) {
    FicCntMa::MatiereB = 0;
  } else {
    // The current B is kept if it is still tied to A, otherwise the first one is taken. With B
    // subjects 12, 15 and 20, a current 15 selects row 2, while a current 18 selects row 1 and
    // becomes 12.
    auto it = std::find(matieresB_.begin(), matieresB_.end(), FicCntMa::MatiereB);
    if (it == matieresB_.end()) it = matieresB_.begin();
    FicCntMa::MatiereB = *it;
    l.SelectionnerLigne(static_cast<int>(it - matieresB_.begin()) + 1);
  }
  l.Invalider();
  // Also reached when no B is left, so that the table does not go on showing the former pair.
  RemplirTableau();
}

// Nothing is passed on about the pair: both callers set MatiereB first.
void TFicheContraintesMatiere::RemplirTableau() {
  FicContrainteMatiereClasse::Actualiser();
  ListeContraintesMatiere->Invalider();
}

void TFicheContraintesMatiere::AjouterMatieresB(const std::vector<std::uint32_t>& matieres) {
  // An empty choice, such as a dismissed menu, leaves the base untouched and unmarked.
  if (matiereA_ == 0 || matieres.empty()) return;
  CM::AjouterMatieres(matiereA_, matieres);
  // The last subject added becomes the current one: after adding 7 and 9, Reconstruire looks for 9
  // and selects its row.
  FicCntMa::MatiereB = matieres.back();
  WinFichier::SignalerBaseModifiee();
  Reconstruire();
  Disposer();
}

void TFicheContraintesMatiere::SupprimerMatiereB() {
  // Copied before the question is asked, so the deletion applies to the pair that was current at
  // that moment even if MatiereB changes while the message is open.
  const std::uint32_t b = FicCntMa::MatiereB;
  if (matiereA_ == 0 || b == 0) return;
  TBoutonsMessage ouiNon;
  ouiNon.Inclure(mdbYes);
  ouiNon.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Traduire("WinMatieVVSupprimerContraintesSelectionnees"),
                                   "", gmConfirmation, ouiNon) != mrYes)
    return;
  CM::SupprimerMatiere(matiereA_, b);
  // The deleted subject must not stay current; with 0, Reconstruire falls back on the first
  // remaining B, or on none.
  FicCntMa::MatiereB = 0;
  WinFichier::SignalerBaseModifiee();
  Reconstruire();
  Disposer();
}

namespace {

// Column widths by display width (1 to 7): the subjects B's colour, code
// and label.
constexpr std::array<int, 7> LargeursCouleurB = {18, 22, 22, 30, 34, 38, 42};
constexpr std::array<int, 7> LargeursCodeB = {62, 72, 72, 80, 84, 88, 92};
constexpr std::array<int, 7> LargeursLibelleB = {95, 105, 95, 130, 160, 170, 170};
// The list's vertical scroll bar.
constexpr int LargeurAscenseurPaire = 24;

// Display widths 1 to 7 become indexes 0 to 6. The clamp turns 0 into index 0 and 9 into index 6,
// so the three width tables must keep seven entries.
std::size_t IndiceLargeurPaire(const TypeTailleAffichage& taille) {
  return static_cast<std::size_t>(std::clamp(taille.IndiceLargeur, 1, 7) - 1);
}

// At display width 4, index 3, the list takes 30 + 80 + 130 + 24 = 264 pixels.
int LargeurListeB(std::size_t w) {
  return LargeursCouleurB[w] + LargeursCodeB[w] + LargeursLibelleB[w] + LargeurAscenseurPaire;
}

// The canvas has its own font besides the widget's, so the point size is set on both; the row
// height goes with it.
void AppliquerPolicePaire(TXeSkinListe& l, const TypeTailleAffichage& taille) {
  QFont police = l.font();
  police.setPointSize(taille.TaillePolice);
  l.setFont(police);
  l.GetCanvas().Police.setPointSize(taille.TaillePolice);
  l.SetDefaultRowHeight(taille.HauteurLigne);
}

}  // namespace

std::int32_t TFicheContraintesMatiere::GetTailleNecessaire(const TypeTailleAffichage& taille) {
  const std::size_t w = IndiceLargeurPaire(taille);
  // The 5 is the gap Disposer leaves between the list and the pair table, so both values must
  // change together. At display width 4 this gives 269 plus what the table needs.
  return LargeurListeB(w) + 5 + FicContrainteMatiereClasse::LargeurNecessaire(taille);
}

void TFicheContraintesMatiere::DefinirEmplacement(const TypeTailleAffichage& taille,
                                                  const TRectAffichage& rect) {
  const std::size_t w = IndiceLargeurPaire(taille);
  TXeSkinListe& b = *ListeContraintesMatiere;
  // Hidden while its columns, font and row height change, so that no intermediate state is
  // painted.
  b.hide();
  b.SetLargeurColonneParNom("1", LargeursCouleurB[w]);
  b.SetLargeurColonneParNom("2", LargeursCodeB[w]);
  b.SetLargeurColonneParNom("3", LargeursLibelleB[w]);
  AppliquerPolicePaire(b, taille);
  FicContrainteMatiereClasse::LargeurNecessaire(taille);
  // Set before the base class places the panel, because a resize during that call runs Disposer,
  // which reads this width.
  largeurListeB_ = LargeurListeB(w);
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  b.show();
  // Called explicitly, since a placement that leaves the size unchanged brings no resize event.
  Disposer();
}

void TFicheContraintesMatiere::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  // The panel follows the form only while it is not attached; once attached, its geometry is not
  // the form's to set.
  if (!EstAttache()) PanelContraintesMatiere->setGeometry(rect());
  Disposer();
}

void TFicheContraintesMatiere::Disposer() {
  const int hauteur = PanelContraintesMatiere->height();
  const int largeur = PanelContraintesMatiere->width();
  PanelMessage->setGeometry(0, 0, largeur, hauteur);
  const int gauche = largeurListeB_;
  PanelFenetreContraintesMatiere->setGeometry(0, 0, gauche, hauteur);
  TitreListeContraintesMatiere->setGeometry(0, 0, gauche, 22);
  SousTitreListeCntMatiere->setGeometry(0, 22, gauche, 18);
  // The title (22) and the subtitle (18) take 40 pixels and 2 more separate them from the list. On
  // a panel lower than 42 pixels the height stops at 0 instead of going negative.
  ListeContraintesMatiere->setGeometry(0, 42, gauche, std::max(hauteur - 42, 0));
  // The pair's table 5 pixels to the right of the subjects B.
  if (FicContrainteMatiereClasse::EstIncorpore()) {
    // With a list of 264 on a panel 900 wide, the table starts at 269 and gets the remaining 631
    // pixels.
    const int x = gauche + 5;
    FicContrainteMatiereClasse::FicheContrainteMatiereClasse->PanelContrainteMatiereClasse
        ->setGeometry(x, 0, std::max(largeur - x, 0), hauteur);
  }
}

namespace FicCntMa {

namespace {

std::int32_t PlacesParJour() {
  // Kept at 1 or more, so the list of maxima is never empty even if the grid gives no places.
  return std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParJour, 1);
}

}  // namespace

// Without the selection pop-up: the subjects not tied yet, one chosen from
// a menu.
std::vector<std::uint32_t> ChoisirMatieresParMenu() {
  std::vector<std::uint32_t> choisies;
  TFicheContraintesMatiere* f = FicheContraintesMatiere;
  // Without the form there is no list of tied subjects to filter by, so nothing is offered.
  if (!f) return choisies;
  QMenu menu;
  WinMatiere::ParcourirMatieres(WinMatiere::IndexLibelleCode, [&] {
    const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
    const TMatiere& r = *WinMatiere::Unite().Tampon();
    // Leaves out subject number 1 and the subjects already in the B list. Subject A itself is not
    // filtered out, so it is offered until it is tied to itself.
    if (m != 1 &&
        std::find(f->MatieresB().begin(), f->MatieresB().end(), m) == f->MatieresB().end())
      menu.addAction(VersQString(std::string(r.Code) + " - " + std::string(r.Libelle)))
          ->setData(static_cast<qulonglong>(m));
    return false;
  });
  // exec returns null when the menu is dismissed; the empty result then makes AjouterMatieresB do
  // nothing.
  if (QAction* a = menu.exec(QCursor::pos())) choisies.push_back(a->data().toUInt());
  return choisies;
}

// Describes the chooser of a maximum for two displays: ParClasse selects the texts of the class
// display, otherwise those of the pair table. DemiJournee only changes the title.
WinAffRessource::TChoixParametre ChoixMaximum(const TChoixMaximum& choix) {
  WinAffRessource::TChoixParametre c;
  const bool classe = choix.ParClasse;
  c.Titre = Traduire(classe ? "FicAffContrainteClasseMaximumHoraire"
                            : "FicContrainteMatiereClasseMaxHeures");
  c.Titre += " : ";
  c.Titre += Traduire(choix.DemiJournee ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ");
  c.TexteAnnuler =
      Traduire(classe ? "FicAffContrainteClasseBoutonFermer" : "FicContrainteMatiereClasseBoutonAnnuler");
  c.Colonnes = {{"1", choix.SurSelection && !classe ? 150 : 140}};
  c.NombreLignes = static_cast<std::uint32_t>(PlacesParJour());
  const std::string aucun =
      Traduire(classe ? "FicAffContrainteClasse_" : "FicContrainteMatiereClasseAucun");
  // Row 0 stands for no maximum and row n for a duration of 2 * n, so row 3 shows DureeEnTexte(6).
  // The text for none is captured by value because this function has returned by the time the
  // chooser asks for its rows.
  c.Texte = [aucun](std::uint32_t ligne, std::size_t) {
    return ligne == 0 ? aucun : WinDuree::DureeEnTexte(2 * ligne, false);
  };
  // Only the pointer is handed over, so the caller's variable must live until the chooser has
  // closed.
  c.SurSelection = choix.SurSelection;
  c.SelectionActive = choix.SelectionActive;
  c.TexteTout = Traduire(classe ? "FicAffContrainteClasseTout" : "FicCntMaToutesLesClasses");
  c.TexteSelection =
      Traduire(classe ? "FicAffContrainteClasseSelection" : "FicCntMaClassesSelectionnees");
  return c;
}

// Returns the chosen row, 0 being no maximum, or -1 when no chooser is installed or nothing was
// chosen. A caller must therefore tell 0, which removes the maximum, from -1, which changes
// nothing.
std::int32_t ChoisirMaximum(const TChoixMaximum& choix) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir) return -1;
  // The selected rows are pre-chosen when there are some.
  if (choix.SurSelection) *choix.SurSelection = choix.SelectionActive;
  const std::uint32_t r = choisir(ChoixMaximum(choix));
  // The chooser answers from 1 and keeps 0 for no choice: 4 becomes row 3, 1 becomes row 0 and 0
  // becomes -1.
  return r == 0 ? -1 : static_cast<std::int32_t>(r) - 1;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("FicCntMa::Services", "zem_ui_courses_ecrans", Services,
                     {
                         ZEM_CROCHET(TServices, ChoisirMatieres, "FicMenusOperations"),
                         ZEM_CROCHET_PAR_DEFAUT(TServices, SaisirRapidement),
                     });
  // Only a factory is registered here; no form is created at this point.
  WinArborescenceZEM::EnregistrerFiche("ZEM", "MAT", "CONT", {"TFicheContraintesMatiere", [] {
                                                                return new TFicheContraintesMatiere;
                                                              }});
}

// Its installer may start before it: what it installed stays until here.
void Finaliser() {
  Services = {};
  // Deleting null does nothing, so this also holds when the display was never opened. The form's
  // destructor still calls FicContrainteMatiereClasse, whose own form must not have left a
  // dangling pointer by then.
  delete FicheContraintesMatiere;
  FicheContraintesMatiere = nullptr;
}

}  // namespace FicCntMa
}  // namespace zem
