/*
 * Runs the modal window in which each GEP division left without class is given a class, a request
 * to create one, or nothing. OuvrirCorrespondanceClasse makes the single window, held by Fiche(),
 * and frees it after use; Initialiser installs that function in ZemDeGEP::Services. The
 * constructor fills lignes_, which then feeds everything else: TexteCellule draws from it,
 * ClicCellule changes it through BasculerNom or the selection pop-up, and Appliquer hands it over
 * on closing. Drawing, clicks and layout address the columns by name, and the name is turned into
 * a rank in Colonnes.
 */
#include "exchange/gep/import/ecrans/FicCorrespondanceClasse.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <array>

#include "app/noyau/WinApplicationZem.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "framework/ApplicationCorvane.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinEffectif.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinNiveau.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace FicCorrespondanceClasse {
namespace {

namespace CC = WinCorrespondanceClasse;
using Traduction::Traduire;
using Traduction::TraduireFormat;

// The %s marks are filled with GEPStruc::NomSourceGEP(). The first instruction holds two of them,
// so its caller passes the source twice.
const Traduction::TTexte Textes[] = {
    {"FicCorrespondanceClasseTitre", "Correspondance des classes"},
    {"FicCorrespondanceClasseEntete", "Classes %s sans correspondance dans la base"},
    {"FicCorrespondanceClasseValider", "Valider"},
    {"FicCorrespondanceClasseInfo1",
     "Les classes %s ci-dessous n'ont pas de classe correspondante dans la base : pour chacune, "
     "cliquez dans la colonne des classes ZEM pour choisir la classe qui lui correspond, la créer "
     "à partir de %s ou l'ignorer."},
    {"FicCorrespondanceClasseInfo2",
     "Cliquez dans la colonne \"Nom utilisé\" pour choisir le nom que gardera une classe "
     "associée : le sien ou celui de %s."},
    {"FicCorrespondanceClasseInfo3",
     "Les élèves %s d'une classe ignorée ne sont mis dans aucune classe."},
    {"FicCorrespondanceClasseClassesGEP", "Classes %s"},
    {"FicCorrespondanceClasseClassesZEMCourt", "Classes ZEM"},
    {"FicCorrespondanceClasseClassesZEM", "Classes ZEM"},
    {"FicCorrespondanceClasseNom", "Nom"},
    {"FicCorrespondanceClasseEff", "Eff."},
    {"FicCorrespondanceClasseNiveau", "Niveau"},
    {"FicCorrespondanceClasseNiv", "Niv."},
    {"FicCorrespondanceClasseNomUtilise", "Nom utilisé"},
    {"WinConstAnnuler", "Annuler"},
};

constexpr int HauteurLigne = 19;

struct TColonne {
  const char* Nom;
  int Largeur;
  const char* Titre;  // the second heading's key
  std::uint32_t Alignement;
};
// The order matters: TexteCellule chooses a cell's text by the rank in this array, and ranks 0 to
// 2 and 3 to 5 form the two groups that share a heading. The widths also serve to compute how far
// a group heading extends.
const std::array<TColonne, 7> Colonnes{{
    {"ColNomGEP", 130, "FicCorrespondanceClasseNom", DT_LEFT},
    {"ColEffectifGEP", 30, "FicCorrespondanceClasseEff", DT_RIGHT},
    {"ColNiveauGEP", 80, "FicCorrespondanceClasseNiveau", DT_LEFT},
    {"ColNomZem", 170, "FicCorrespondanceClasseNom", DT_LEFT},
    {"ColEffectifZem", 30, "FicCorrespondanceClasseEff", DT_RIGHT},
    {"ColNiveauZem", 80, "FicCorrespondanceClasseNiveau", DT_LEFT},
    {"ColNomChoisi", 100, "FicCorrespondanceClasseNomUtilise", DT_LEFT},
}};

// Gives null for a name that is not in Colonnes; callers test for it before asking for the rank.
const TColonne* ColonneDeNom(const std::string& nom) {
  for (const TColonne& c : Colonnes)
    if (nom == c.Nom) return &c;
  return nullptr;
}
// The rank comes from a pointer difference, so the argument must be an element of Colonnes itself,
// as ColonneDeNom returns it, and not a copy.
std::size_t RangColonne(const TColonne& c) { return static_cast<std::size_t>(&c - Colonnes.data()); }

// Level 0 stands for no level and gives an empty text instead of a lookup.
std::string Libelle(std::uint32_t niveau) { return niveau ? WinNiveau::LibelleNiveau(niveau) : std::string(); }

// The one owner of the window. It is empty except while OuvrirCorrespondanceClasse runs, which is
// why Instance() gives null at other times.
std::unique_ptr<TFicheCorrespondanceClasse>& Fiche() {
  static std::unique_ptr<TFicheCorrespondanceClasse> fiche;
  return fiche;
}

}  // namespace

int OuvrirCorrespondanceClasse() {
  Fiche().reset();
  TFicheCorrespondanceClasse* f = nullptr;
  // When a TApplicationZem exists it creates the window and stores it in f; with no application,
  // or one of another type, f stays null and the window is made plainly below.
  if (TApplicationCorvane::Existe())
    if (auto* a = dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()))
      a->CreerFicheHabillee(f, 1);
  if (!f) f = new TFicheCorrespondanceClasse;
  // Ownership is taken before the modal loop so that Instance() finds the window while it is
  // shown.
  Fiche().reset(f);
  const int resultat = f->ShowModal();
  Fiche().reset();
  return resultat;
}

TFicheCorrespondanceClasse* Instance() { return Fiche().get(); }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ZemDeGEP::Services.OuvrirCorrespondanceClasse = &OuvrirCorrespondanceClasse;
}

// Frees the window, then empties the hook so that the conversion no longer holds a pointer to this
// module's function.
void Finaliser() {
  Fiche().reset();
  ZemDeGEP::Services.OuvrirCorrespondanceClasse = nullptr;
}

}  // namespace FicCorrespondanceClasse

namespace FCC = FicCorrespondanceClasse;

// The rows are allocated in the initialiser list and filled before DefinirListe, which reads their
// number to size the list. The texts are set once here, with the source name in force at that
// moment, whereas the group heading asks for the name at each drawing.
TFicheCorrespondanceClasse::TFicheCorrespondanceClasse(QWidget* owner)
    : TXeSkinFormArrondie(owner), lignes_(std::make_unique<FCC::CC::TLignesCorrespondanceClasse>()) {
  setObjectName(QStringLiteral("FicheCorrespondanceClasse"));
  SetXeSkinData(Habillage(0));
  QWidget* c = Client();
  MemoInstructions = new TXeSkinMemo(c);
  MemoInstructions->setObjectName(QStringLiteral("MemoInstructions"));
  MemoInstructions->setReadOnly(true);
  MemoInstructions->setFrameShape(QFrame::NoFrame);
  LabelEntete = new TXeSkinPanelTitre(c);
  LabelEntete->setObjectName(QStringLiteral("LabelEntete"));
  PanelListeClasses = new TXeSkinPanel(c);
  PanelListeClasses->setObjectName(QStringLiteral("PanelListeClasses"));
  ListeClasses = new TXeSkinListe(PanelListeClasses);
  ListeClasses->setObjectName(QStringLiteral("ListeClasses"));
  ListeClasses->SetXeSkinData(Habillage(1));
  Annuler = new TXebsSkinButton(c);
  Annuler->setObjectName(QStringLiteral("Annuler"));
  BoutonValider = new TXebsSkinButton(c);
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  // Both buttons go through the same method, so cancelling applies the rows as well; only the
  // modal result differs.
  QObject::connect(BoutonValider, &QAbstractButton::clicked, this, [this] { BoutonValiderClick(mrOk); });
  QObject::connect(Annuler, &QAbstractButton::clicked, this, [this] { BoutonValiderClick(mrCancel); });

  // FormCreate.
  FCC::CC::RemplirLignes(*lignes_);
  const std::string source = GEPStruc::NomSourceGEP();
  SetCaption(FCC::Traduire("FicCorrespondanceClasseTitre"));
  LabelEntete->SetCaption(FCC::TraduireFormat("FicCorrespondanceClasseEntete", source));
  BoutonValider->SetCaption(FCC::Traduire("FicCorrespondanceClasseValider"));
  Annuler->SetCaption(FCC::Traduire("WinConstAnnuler"));
  MemoInstructions->clear();
  MemoInstructions->AjouterLigne(FCC::TraduireFormat("FicCorrespondanceClasseInfo1", source, source));
  MemoInstructions->AjouterLigne(FCC::TraduireFormat("FicCorrespondanceClasseInfo2", source));
  MemoInstructions->AjouterLigne(FCC::TraduireFormat("FicCorrespondanceClasseInfo3", source));
  DefinirListe();
  SeulementClassesSansCorrespondance = true;

  SetClientSize(662, 453);
  // Centres the window in the screen's available area: with a left edge at 0, a width of 1920 and
  // a window 662 wide, x is (1920 - 662) / 2 = 629. Without a primary screen the position is left
  // alone.
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect g = ecran->availableGeometry();
    move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
  }
  Disposer();
}

TFicheCorrespondanceClasse::~TFicheCorrespondanceClasse() = default;

// Starts by removing the columns, then adds one per entry of Colonnes with two drawing functions,
// one for the two heading rows and one for the data rows. Both get their text from TexteCellule,
// so the list itself stores no text.
void TFicheCorrespondanceClasse::DefinirListe() {
  TXeSkinListe& l = *ListeClasses;
  l.SupprimerColonnes();
  for (const FCC::TColonne& col : FCC::Colonnes) {
    // Copied into a string that each lambda captures by value, because the drawing functions are
    // called long after this loop has ended.
    const std::string nom = col.Nom;
    const auto titre = [this, nom](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                   const QRect& r) {
      TCanevas& cv = liste.Canvas();
      // The canvas is shared with the other cells, so the font made bold here is put back at the
      // end.
      const QFont avant = cv.Police;
      cv.Police.setBold(true);
      QRect zone = r;
      // The first heading spans its group of three columns: drawn whole
      // from each of them over the group's width.
      const FCC::TColonne* c = FCC::ColonneDeNom(nom);
      // For ColEffectifZem the rank is 4 and the group starts at 4 / 3 * 3 = 3: the left edge
      // moves back by 170 + 1 and the right edge forward by 80 + 1, which covers ranks 3 to 5.
      // ColNomChoisi, rank 6, belongs to no group and keeps its own cell.
      if (ligne == 0 && c && FCC::RangColonne(*c) < 6) {
        const std::size_t i = FCC::RangColonne(*c), debut = i / 3 * 3;
        int gauche = r.left(), droite = r.right();
        for (std::size_t k = debut; k < i; ++k) gauche -= FCC::Colonnes[k].Largeur + 1;
        for (std::size_t k = i + 1; k < debut + 3; ++k) droite += FCC::Colonnes[k].Largeur + 1;
        zone = QRect(QPoint(gauche, r.top()), QPoint(droite, r.bottom()));
      }
      cv.EcrireTexteCellule(zone, 3, 2, TexteCellule(nom, ligne), DT_CENTER);
      cv.Police = avant;
    };
    const auto cellule = [this, nom, alignement = col.Alignement](
                             TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
      liste.Canvas().EcrireTexteCellule(r, 3, 2, TexteCellule(nom, ligne), alignement);
    };
    l.AjouterColonne(nom, col.Largeur, titre, nullptr, cellule, TProcEditionColonne(), "");
  }
  TListOptions options = l.GetOptions();
  for (const TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(o);
  l.SetOptions(options);
  // Two heading rows: TexteCellule relies on this number, since it treats rows 0 and 1 as headings
  // and takes row 2 as rank 1.
  l.SetFixedRows(2);
  l.SetFixedCols(0);
  l.SetDefaultRowHeight(FCC::HauteurLigne);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.InitialiserLignes(static_cast<int>(lignes_->Nombre()), 0);
  // A click counts when the left button is released over a data row. The cell starts at -1, -1, so
  // a point outside the cells is dropped by the test, as are the headings.
  l.OnMouseUp = [this](TZemCustomList&, Qt::MouseButton bouton, TShiftState, int x, int y) {
    if (bouton != Qt::LeftButton) return;
    TInfosDessinListe infos;
    ListeClasses->CalculerInfosDessin(infos);
    TListCoord cellule{-1, -1};
    ListeClasses->CelluleEnPoint(x, y, cellule, infos);
    if (cellule.Y < ListeClasses->GetFixedRows() || cellule.X < 0) return;
    // Cells are counted from 0, displayed columns and ranks from 1. With two fixed rows, a click
    // in row 5 is for rank 5 - 2 + 1 = 4.
    ClicCellule(ListeClasses->NomColonneAffichee(cellule.X + 1),
                static_cast<std::uint32_t>(cellule.Y - ListeClasses->GetFixedRows() + 1));
  };
}

std::string TFicheCorrespondanceClasse::TexteCellule(const std::string& colonne, int ligne) const {
  const FCC::TColonne* c = FCC::ColonneDeNom(colonne);
  if (!c) return {};
  const std::size_t i = FCC::RangColonne(*c);
  if (ligne == 0) {
    if (i < 3) return FCC::TraduireFormat("FicCorrespondanceClasseClassesGEP", GEPStruc::NomSourceGEP());
    if (i < 6) return FCC::Traduire("FicCorrespondanceClasseClassesZEMCourt");
    return {};
  }
  if (ligne == 1) return FCC::Traduire(c->Titre);
  // The list's row 2 is rank 1. A row beyond the last rank gives an empty text.
  const TLigneCorrespondanceClasse* l = lignes_->Ligne(static_cast<std::uint32_t>(ligne - 1));
  if (!l) return {};
  // The head count and level of the base's class are shown only for an associated row; a division
  // to create or to ignore has no class to take them from.
  const bool associee = l->Action == FCC::CC::Associer;
  switch (i) {
    case 0:
      return l->NomGEP.str();
    case 1:
      return IntToStr(l->EffectifGEP);
    case 2:
      return FCC::Libelle(l->NiveauGEP);
    case 3:
      return FCC::CC::TexteNomZem(*l);
    case 4:
      return associee ? IntToStr(l->EffectifZem) : std::string();
    case 5:
      return associee ? FCC::Libelle(l->NiveauZem) : std::string();
    default:
      return FCC::CC::TexteNomChoisi(*l);
  }
}

// A rank without row does nothing, nor does a click in a column other than these two. The list is
// repainted only when BasculerNom reports a change.
void TFicheCorrespondanceClasse::ClicCellule(const std::string& colonne, std::uint32_t rang) {
  if (!lignes_->Ligne(rang)) return;
  if (colonne == "ColNomChoisi") {
    if (FCC::CC::BasculerNom(*lignes_, rang)) ListeClasses->Invalider();
  } else if (colonne == "ColNomZem") {
    ChoisirClasse(rang);
  }
}

std::uint32_t TFicheCorrespondanceClasse::RangSelectionne() const {
  // A negative row is brought up to 0 before the conversion to unsigned, where -1 would otherwise
  // become a very large rank.
  return ListeClasses->NombreLignesSelectionnees() > 0
             ? static_cast<std::uint32_t>(std::max(ListeClasses->LigneSelectionnee(1), 0))
             : 0;
}

// Borrows the selection pop-up shared with other screens: sets it up for classes, shows it over
// the clicked cell, then turns its state into an action on the row. Nothing is written to the base
// here; the choice stays in lignes_ until Appliquer.
void TFicheCorrespondanceClasse::ChoisirClasse(std::uint32_t rang) {
  TFicheSelection& f = FicSelec::Fiche();
  TSelection& s = f.Selection();
  s.SansCorrespondance = SeulementClassesSansCorrespondance;
  f.Preparer(WinSelec::CorrespondanceGEP, 0, false, false, false);
  f.SetCaption(FCC::Traduire("FicCorrespondanceClasseClassesZEM"));
  f.BoutonAnnuler->SetCaption(FCC::Traduire("FicSelecBtnAnnuler"));
  f.CBClassesZEMSansCorrespondance->SetCheckedSansNotification(SeulementClassesSansCorrespondance);
  // The defaults are an association that keeps the ZEM name, so choosing a class and validating is
  // enough for the usual case.
  f.RadioButtonCorrespondance->SetChecked(true);
  f.RadioButtonNomZEM->SetChecked(true);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  struct TColonnePopup {
    const char* Nom;
    int Largeur;
    const char* Titre;
  };
  static constexpr TColonnePopup colonnes[] = {{"1", 150, "FicCorrespondanceClasseNom"},
                                               {"2", 40, "FicCorrespondanceClasseEff"},
                                               {"3", 80, "FicCorrespondanceClasseNiv"}};
  // The index k, captured by value, selects the text to draw: 0 the name, 1 the head count,
  // aligned right, 2 the level.
  for (std::size_t k = 0; k < std::size(colonnes); ++k) {
    const char* cle = colonnes[k].Titre;
    liste.AjouterColonne(
        colonnes[k].Nom, colonnes[k].Largeur,
        [cle](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          const QFont avant = cv.Police;
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, FCC::Traduire(cle), DT_CENTER);
          cv.Police = avant;
        },
        nullptr,
        [&f, k](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // The pop-up's rows are looked up at each drawing, and a row without line draws nothing.
          const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
          if (!li) return;
          std::string texte;
          if (k == 0)
            texte = WinClasse::NomClasse(li->Numero);
          else if (k == 1)
            texte = WinEffectif::TexteEffectifRessource(TGenreRessource::Classe, li->Numero);
          else
            texte = FCC::Libelle(WinClasse::NumeroNiveauClasse(li->Numero));
          l.Canvas().EcrireTexteCellule(r, 3, 2, texte, k == 1 ? DT_RIGHT : DT_LEFT);
        },
        nullptr, "");
  }
  // Creating the class or ignoring the division needs no class chosen: either
  // choice lets the pop-up be validated, for this use only.
  const auto choixSansClasse = [&f](TXeCustomCBRB& b) {
    if (b.Checked()) f.BoutonValider->setEnabled(true);
  };
  f.RadioButtonCreer->OnClick = choixSansClasse;
  f.RadioButtonIgnorer->OnClick = choixSansClasse;
  // Going back to the association needs a class again, so the validation is enabled only with
  // exactly one row selected.
  f.RadioButtonCorrespondance->OnClick = [&f](TXeCustomCBRB& b) {
    if (b.Checked()) f.BoutonValider->setEnabled(f.ListeSelection->NombreLignesSelectionnees() == 1);
  };
  // The rows stay as they are while the pop-up is up.
  ListeClasses->setEnabled(false);
  QRect cellule;
  // Column positions count from 1, and 0 or less leaves the rectangle empty. Rank 1 is row 1 + 2 -
  // 1 = 2. The rectangle is converted to screen coordinates because the pop-up is a window of its
  // own.
  if (const int col = ListeClasses->PositionDansOrdreParNom("ColNomZem"); col > 0) {
    const QRect r = ListeClasses->RectangleCellule(col - 1, static_cast<int>(rang) + ListeClasses->GetFixedRows() - 1);
    cellule = QRect(ListeClasses->ListeInterne()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  const int reponse = f.Afficher(cellule, static_cast<int>(f.Selection().NombreLignesListe()), {}, {},
                                 false, true);
  // The pop-up outlives this call, so the handlers set above are removed whatever the answer was.
  for (TXeCustomCBRB* b : {static_cast<TXeCustomCBRB*>(f.RadioButtonCreer),
                           static_cast<TXeCustomCBRB*>(f.RadioButtonIgnorer),
                           static_cast<TXeCustomCBRB*>(f.RadioButtonCorrespondance)})
    b->OnClick = nullptr;
  // Read before the answer is tested: the filter box is remembered even when the pop-up is
  // cancelled.
  SeulementClassesSansCorrespondance = f.CBClassesZEMSansCorrespondance->Checked();
  ListeClasses->setEnabled(true);
  if (reponse != mrOk) return;
  // Stays 0 unless exactly one row is selected and has a line.
  std::uint32_t classe = 0;
  if (liste.NombreLignesSelectionnees() == 1)
    if (const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(1))))
      classe = li->Numero;
  if (f.RadioButtonCorrespondance->Checked())
    FCC::CC::AssocierClasse(*lignes_, rang, classe, !f.RadioButtonNomGEP->Checked());
  else if (f.RadioButtonCreer->Checked())
    FCC::CC::DefinirAction(*lignes_, rang, FCC::CC::Creer);
  else if (f.RadioButtonIgnorer->Checked())
    FCC::CC::DefinirAction(*lignes_, rang, FCC::CC::Ignorer);
  // Looked for after the row's own choice is stored, so that the user can go on from one division
  // to the next.
  const std::uint32_t suivant = FCC::CC::RangSuivantSansCorrespondance(*lignes_, rang);
  ListeClasses->ViderSelection();
  ListeClasses->SelectionnerLigne(static_cast<int>(suivant));
  ListeClasses->Invalider();
}

void TFicheCorrespondanceClasse::Appliquer() {
  // The buttons and the close box all lead here. The flag, set before the work, lets the rows be
  // applied once per window.
  if (applique_) return;
  applique_ = true;
  FCC::CC::Appliquer(*lignes_);
  WinAffEleve::AnnulerFiltre(3);
}

void TFicheCorrespondanceClasse::BoutonValiderClick(int resultat) {
  Appliquer();
  SetModalResult(resultat);
}

void TFicheCorrespondanceClasse::reject() {
  // The rows are applied before the base class closes the window.
  Appliquer();
  TXeSkinFormArrondie::reject();
}

void TFicheCorrespondanceClasse::resizeEvent(QResizeEvent* e) {
  TXeSkinFormArrondie::resizeEvent(e);
  Disposer();
}

// Lays out from top to bottom, with the buttons fixed to the bottom right. For a client area of
// 662 by 453 the list starts at 8 + 84 + 22 + 4 = 118 and is 453 - 118 - 26 - 16 = 293 high; the
// buttons are at y 419, x 564 and 464. Sizes are held at 0 or more when the window is too small.
void TFicheCorrespondanceClasse::Disposer() {
  const QWidget* c = Client();
  if (!c || !ListeClasses) return;
  const int largeur = c->width(), hauteur = c->height();
  const int marge = 8, bouton = 26, titre = 22;
  MemoInstructions->setGeometry(marge, marge, std::max(largeur - 2 * marge, 0), 80);
  LabelEntete->setGeometry(marge, marge + 84, std::max(largeur - 2 * marge, 0), titre);
  const int haut = marge + 84 + titre + 4;
  PanelListeClasses->setGeometry(marge, haut, std::max(largeur - 2 * marge, 0),
                                 std::max(hauteur - haut - bouton - 2 * marge, 0));
  ListeClasses->setGeometry(0, 0, PanelListeClasses->width(), PanelListeClasses->height());
  BoutonValider->setGeometry(largeur - marge - 90, hauteur - marge - bouton, 90, bouton);
  Annuler->setGeometry(largeur - marge - 190, hauteur - marge - bouton, 90, bouton);
}

}  // namespace zem
