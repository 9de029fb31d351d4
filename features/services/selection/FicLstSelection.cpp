/*
 * Shows a modal selection list, waits for the answer and keeps the students chosen.
 * AfficherListeSelection creates the window and calls Actualiser, which empties everything, runs
 * the caller's Remplissage to set columns, filters and rows, then sorts and lays out. The rows
 * live in LignesLstSelection, not in the window, so the drawing, the sort and the reading of the
 * selection share that one store by rank. A local event loop runs until ModalResult is no longer
 * 0, which the buttons, a loss of activation or a hide can bring about. The students' variant then
 * copies the chosen numbers into Choisis, where they outlive the window.
 */
#include "features/services/selection/FicLstSelection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinListeSimple.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace L = LignesLstSelection;
using FicLstSelection::TLigne;

// The keys must match those passed to Traduire below and those held in ColonnesEleves.
const Traduction::TTexte Textes[] = {
    {"FicLstSelectionEleves", "Sélectionnez les élèves"},
    {"FicLstSelectionElevesDe", "Élèves de"},
    {"WinConstNom", "Nom"},
    {"WinConstTri1", "Tri 1"},
    {"WinConstTri2", "Tri 2"},
    {"FiclstSelectionPrenom", "Prénom"},
    {"FiclstSelectionOption1", "Option 1"},
    {"FiclstSelectionOption2", "Option 2"},
    {"FiclstSelectionOption3", "Option 3"},
    {"FiclstSelectionAutreOption", "Autres options"},
    {"FicLstSelectionAfficheEleveSansClasse", "Afficher les élèves sans classe"},
};

// A column the students' list can show: the name by which it is asked for, its width, and the key
// of its title, translated only when the column is added.
struct TColonneEleve {
  const char* Nom;
  int Largeur;
  const char* Titre;
};
const TColonneEleve ColonnesEleves[] = {
    {L::ColNom, 150, "WinConstNom"},
    {L::ColPrenom, 150, "FiclstSelectionPrenom"},
    {L::ColOption1, 100, "FiclstSelectionOption1"},
    {L::ColOption2, 100, "FiclstSelectionOption2"},
    {L::ColOption3, 100, "FiclstSelectionOption3"},
    {L::ColAutreOption, 200, "FiclstSelectionAutreOption"},
};

constexpr int HauteurLigne = 16;
constexpr int HauteurBoutons = 37;
constexpr int HauteurFiltre = 20;

// The window shown.
TFicheListeSelection*& InstanceVar() {
  static TFicheListeSelection* f = nullptr;
  return f;
}

// The students chosen at the last Valider of a students' choice.
std::vector<std::uint32_t>& Choisis() {
  static std::vector<std::uint32_t> choisis;
  return choisis;
}

}  // namespace

// Builds the controls hidden or empty; rows, columns and filters come later from Actualiser. The
// validation button starts disabled and SurSelection alone enables it.
TFicheListeSelection::TFicheListeSelection(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheListeSelection"));
  SetXeSkinData(Habillage(1));
  QWidget* c = Client();
  MemoCommentaire = new TXeSkinMemo(c);
  MemoCommentaire->setObjectName(QStringLiteral("MemoCommentaire"));
  MemoCommentaire->SetReadOnly(true);
  MemoCommentaire->setFrameShape(QFrame::NoFrame);
  MemoCommentaire->hide();
  PanelFiltre = ControlesFiches::Panneau(c, "PanelFiltre");
  PanelFiltre->hide();
  ListeSelection = new TXeSkinListe(c);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  XeSkinListeSimple::Preparer(*ListeSelection, HauteurLigne, 1, false);
  {
    // A row is chosen by a click.
    TZemOptions options = ListeSelection->GetZemOptions();
    options.Exclure(SansSelection);
    ListeSelection->SetZemOptions(options);
  }
  PanelBouton = ControlesFiches::Panneau(c, "PanelBouton");
  ControlesFiches::BoutonsValiderAnnuler(PanelBouton, 220, 6, BtnValider, BtnAnnuler);
  BtnValider->setEnabled(false);
  ListeSelection->SurSelection = [this](TZemCustomList&) { SurSelection(); };
  ListeSelection->SurTrierColonnes = [this](TXeSkinListe&, int curseurs) {
    SurTrierColonnes(curseurs);
  };
  ListeSelection->OnKeyDown = [this](TZemCustomList&, int& touche, TShiftState) { Touche(touche); };
  // A double click on a row that may be chosen validates.
  ListeSelection->OnDblClick = [this](TZemCustomList&) {
    if (BtnValider->isEnabled()) BtnValider->click();
  };
}

TFicheListeSelection::~TFicheListeSelection() {
  // Deletion is deferred by deleteLater, so another window may already be the current one; only
  // this window's own entry is cleared.
  if (InstanceVar() == this) InstanceVar() = nullptr;
}

// Adds a check box to the filter panel, on the left for column 0 and on the right otherwise.
// Disposer places it later from the two properties stored here.
TXeSkinCheckBox* TFicheListeSelection::AjouterFiltre(const std::string& texte, bool etat,
                                                     std::function<void(bool)> surClic,
                                                     int colonne, bool actif) {
  auto* b = new TXeSkinCheckBox(PanelFiltre);
  b->SetCaption(texte);
  // The starting state is set without notification, so that filling the window does not count as a
  // click.
  b->SetCheckedSansNotification(etat);
  b->setEnabled(actif);
  // Each side has its own counter: two boxes on the left and one on the right get ranks 0, 1 and
  // 0, and the panel is two rows high.
  int& rang = colonne == 0 ? filtresGauche_ : filtresDroite_;
  b->setProperty("colonne", colonne);
  b->setProperty("rang", rang);
  ++rang;
  b->OnClick = [f = std::move(surClic)](TXeCustomCBRB& sender) {
    if (f) f(sender.Checked());
  };
  Filtres.push_back(b);
  return b;
}

// Rebuilds the window from nothing, and so can be called again at will, as a filter's click does.
// Remplissage must come after the emptying and before the sort and the layout, which work on the
// rows it supplies.
void TFicheListeSelection::Actualiser() {
  // The choice depends on the rows: the selection goes.
  remplissage_ = true;
  ListeSelection->ViderSelection();
  remplissage_ = false;
  L::Vider();
  for (TXeSkinCheckBox* b : Filtres) {
    b->hide();
    // The deletion is deferred because this call may come from the click of one of these very
    // boxes, which must survive until its handler returns.
    b->deleteLater();
  }
  Filtres.clear();
  filtresGauche_ = filtresDroite_ = 0;
  ListeSelection->SupprimerColonnes();
  if (Remplissage) Remplissage(*this);
  L::Trier();
  // The list opens on its first row.
  ListeSelection->InitialiserLignes(NombreLignesAffichees(), 0, 1);
  Disposer();
  // Called by hand because the flag silenced the emptying: with no row chosen, it disables
  // validation.
  SurSelection();
}

// Shows the rows again after a sort or after a class is opened or closed, without running
// Remplissage. Ranks may have changed, so the selection is dropped and validation disabled; a
// caller that wants rows chosen must select them again.
void TFicheListeSelection::AfficherLignes() {
  remplissage_ = true;
  ListeSelection->ViderSelection();
  ListeSelection->InitialiserLignes(NombreLignesAffichees(), 1, 1);
  ListeSelection->Invalider();
  remplissage_ = false;
  BtnValider->setEnabled(false);
}

// Builds the columns in the order of the names given, and skips a name missing from
// ColonnesEleves. The sort cursors are set last, since they can only point at columns that exist.
void TFicheListeSelection::DefinirColonnesEleves(const std::vector<std::string>& colonnes,
                                                int nombreTris) {
  ListeSelection->SupprimerColonnes();
  for (const std::string& nom : colonnes) {
    const auto c = std::find_if(std::begin(ColonnesEleves), std::end(ColonnesEleves),
                                [&nom](const TColonneEleve& e) { return nom == e.Nom; });
    if (c == std::end(ColonnesEleves)) continue;
    const std::string titre = Traduire(c->Titre);
    ListeSelection->AjouterColonne(
        nom, c->Largeur,
        [titre](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = l.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 3, 2, titre, DT_LEFT);
          // The canvas serves for the other cells too, so bold is switched off again after the
          // text.
          cv.Police.setBold(false);
        },
        nullptr,
        [nom](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const std::size_t rang = static_cast<std::size_t>(ligne - l.FixedRows());
          if (rang >= L::NombreLignesAffichees()) return;
          const L::TLigne& e = L::Lignes()[rang];
          TCanevas& cv = l.Canvas();
          if (e.Genre == L::GenreClasse) {
            // A class row: on the skin's second colour, its name alone.
            cv.CouleurPinceau = CouleurDuJeu(TXeSkinListe::JeuxCouleursDeListe(&l), 2);
            cv.CouleurPolice = clBlack;
          }
          cv.Police.setBold(e.Participant);
          cv.EcrireTexteCellule(r, 3, 2, L::TexteCellule(e, nom), DT_LEFT);
          cv.Police.setBold(false);
        },
        TProcEditionColonne(), titre);
  }
  ListeSelection->SetLibelleTri(1, Traduire("WinConstTri1"));
  ListeSelection->SetLibelleTri(2, Traduire("WinConstTri2"));
  ListeSelection->SetNombreTris(nombreTris);
  for (int curseur = 0; curseur < nombreTris && curseur < 2; ++curseur) {
    std::string colonne = L::Reglages().ColonnesTri[curseur];
    // A remembered sort column may belong to another set of columns. With option 1 remembered and
    // only name and first name shown, cursor 1 falls back to the name and cursor 2 to the first
    // name.
    if (colonne.empty() || ListeSelection->NumeroColonne(colonne) < 0)
      colonne = colonnes.size() > static_cast<std::size_t>(curseur) ? colonnes[curseur] : "";
    if (!colonne.empty()) ListeSelection->SetColonneTri(curseur + 1, colonne);
  }
  TZemOptions options = ListeSelection->GetZemOptions();
  options.Inclure(AvecMultiSelec);
  ListeSelection->SetZemOptions(options);
}

std::vector<std::size_t> TFicheListeSelection::RangsSelectionnes() const {
  std::vector<std::size_t> rangs;
  for (int i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
    const int ligne = ListeSelection->LigneSelectionnee(i);
    if (ligne >= 1) rangs.push_back(static_cast<std::size_t>(ligne - 1));
  }
  return rangs;
}

// Gives the numbers of the chosen rows without the class rows, whose number is not a student's.
// LigneDe takes a rank from 1, hence the + 1, and gives null outside the rows displayed.
std::vector<std::uint32_t> TFicheListeSelection::RecupererSelection() const {
  std::vector<std::uint32_t> r;
  for (const std::size_t rang : RangsSelectionnes())
    if (const TLigne* l = LigneDe(static_cast<int>(rang) + 1); l && l->Genre != L::GenreClasse)
      r.push_back(l->Numero);
  return r;
}

const std::vector<TLigne>& TFicheListeSelection::Lignes() const { return L::Lignes(); }

int TFicheListeSelection::NombreLignesAffichees() const {
  return static_cast<int>(L::NombreLignesAffichees());
}

const TLigne* TFicheListeSelection::LigneDe(int rang) const {
  if (rang < 1 || rang > NombreLignesAffichees()) return nullptr;
  return &L::Lignes()[static_cast<std::size_t>(rang - 1)];
}

// Places the controls from top to bottom, comment, list, filters, buttons, then sizes the window
// around them. It needs the columns, rows, filters, comment and Position to be set already.
void TFicheListeSelection::Disposer() {
  // The height allows for 5 rows at least and 10 at most: 3 rows still get room for 5, and 40 rows
  // get room for 10.
  const int n = std::clamp(NombreLignesAffichees(), 5, 10);
  const int fixes = ListeSelection->GetFixedRows();
  int y = 0;
  const int largeur = std::max(160, ListeSelection->LargeurNecessaire() + 4);
  const std::string commentaire = MemoCommentaire->Text();
  if (!commentaire.empty()) {
    const QFontMetrics m(MemoCommentaire->font());
    const int h = (m.height() + 1) * MemoCommentaire->NombreLignes() + 5;
    MemoCommentaire->setGeometry(4, 4, largeur - 8, h);
    MemoCommentaire->show();
    y = h + 8;
  } else {
    MemoCommentaire->hide();
  }
  int hauteurListe = (fixes + n) * (ListeSelection->GetDefaultRowHeight() + 1) + 4;
  // The band of sort cursors takes height of its own, which is added so that it does not eat into
  // the rows.
  if (ListeSelection->NombreTris() > 0) hauteurListe += TXeSkinListe::HauteurBandeTris;
  ListeSelection->setGeometry(0, y, largeur, hauteurListe);
  y += hauteurListe;
  if (!Filtres.empty()) {
    // The taller side decides: three filters on the left and one on the right make 3 * 20 + 5 =
    // 65.
    const int hauteur = std::max(filtresGauche_, filtresDroite_) * HauteurFiltre + 5;
    PanelFiltre->setGeometry(0, y, largeur, hauteur);
    for (TXeSkinCheckBox* b : Filtres) {
      const int rang = b->property("rang").toInt();
      if (b->property("colonne").toInt() == 0)
        b->setGeometry(10, 2 + rang * HauteurFiltre, largeur - 20, HauteurFiltre);
      else
        b->setGeometry(largeur / 2, 2 + rang * HauteurFiltre, largeur / 2 - 10, HauteurFiltre);
      b->show();
    }
    PanelFiltre->show();
    y += hauteur;
  } else {
    PanelFiltre->hide();
  }
  const int hauteur = std::max(300, y + HauteurBoutons);
  // The list takes what the filters and buttons leave of the least height.
  if (Filtres.empty()) ListeSelection->setGeometry(0, ListeSelection->y(), largeur,
                                                   hauteur - HauteurBoutons - ListeSelection->y());
  PanelBouton->setGeometry(0, hauteur - HauteurBoutons, largeur, HauteurBoutons);
  // Both buttons are placed from the right edge: in a width of 400, validation starts at 193 and
  // cancellation at 293.
  BtnValider->move(largeur - 2 * 95 - 17, 6);
  BtnAnnuler->move(largeur - 95 - 12, 6);
  SetClientSize(largeur, hauteur);
  move(Position);
}

void TFicheListeSelection::SurSelection() {
  if (remplissage_) return;
  const std::vector<std::size_t> rangs = RangsSelectionnes();
  // A class row is not chosen: its students are shown or hidden.
  for (const std::size_t r : rangs) {
    // The ranks were read before the toggle, which can change the displayed rows, so they are not
    // used after it. AfficherLignes also drops the class row from the selection, and the function
    // stops there.
    if (r < L::Lignes().size() && L::Lignes()[r].Genre == L::GenreClasse) {
      L::BasculerClasse(r);
      AfficherLignes();
      return;
    }
  }
  BtnValider->setEnabled(!RecupererSelection().empty());
}

// Chooses a row from code as a click would. The rank counts from 0; with ajouter the rows already
// chosen are kept.
void TFicheListeSelection::ChoisirRang(std::size_t rang, bool ajouter) {
  if (!ajouter) ListeSelection->ViderSelection();
  ListeSelection->SelectionnerLigne(static_cast<int>(rang) + 1);
  SurSelection();
}

void TFicheListeSelection::SurTrierColonnes(int curseurs) {
  // Cursor k is reported by bit k of the mask: 2 for the first, 4 for the second, 6 for both. The
  // columns go into the shared settings, from which DefinirColonnesEleves takes them up again.
  if (curseurs & 2) L::Reglages().ColonnesTri[0] = ListeSelection->GetColonneTri(1);
  if (curseurs & 4) L::Reglages().ColonnesTri[1] = ListeSelection->GetColonneTri(2);
  // The rows chosen stay chosen.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> choisis;
  for (const std::size_t r : RangsSelectionnes())
    if (r < L::Lignes().size()) choisis.emplace_back(L::Lignes()[r].Genre, L::Lignes()[r].Numero);
  L::Trier();
  AfficherLignes();
  // The rows are selected again in silence, then SurSelection runs once for the whole set. Without
  // that last call, validation would stay disabled after AfficherLignes.
  remplissage_ = true;
  for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
    if (std::find(choisis.begin(), choisis.end(),
                  std::pair{L::Lignes()[i].Genre, L::Lignes()[i].Numero}) != choisis.end())
      ListeSelection->SelectionnerLigne(static_cast<int>(i) + 1);
  remplissage_ = false;
  ListeSelection->Invalider();
  SurSelection();
}

void TFicheListeSelection::Touche(int& touche) {
  TXeSkinListe& l = *ListeSelection;
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
    // Enter only moves the focus to the button; it does not validate by itself.
    if (BtnValider->isEnabled()) BtnValider->setFocus();
  } else if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
    const int n = NombreLignesAffichees();
    // Leaves before the clamp below, whose bounds would be reversed, 1 and 0, with no row.
    if (n == 0) return;
    const int actuelle = l.NombreLignesSelectionnees() > 0 ? l.LigneSelectionnee(1) : 0;
    // With nothing chosen an arrow goes to row 1; otherwise it moves by one and stops at the ends:
    // from row 8 of 8, down stays on 8.
    const int suivante =
        actuelle == 0 ? 1 : std::clamp(actuelle + (touche == Qt::Key_Down ? 1 : -1), 1, n);
    l.ViderSelection();
    l.SelectionnerLigne(suivante);
    SurSelection();
    // Zero marks the key as handled, so the list does not move the selection a second time.
    touche = 0;
  }
}

void TFicheListeSelection::changeEvent(QEvent* e) {
  TXeSkinFormArrondie::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isVisible()) return;
  if (isActiveWindow()) {
    aEteActive_ = true;
    return;
  }
  // Another window of the program took the activation (a dialog over the
  // list, such as the confirmation, does not): the choice is given up.
  QWidget* active = QApplication::activeWindow();
  // The window must have been active once, or the activation changes of its own opening could
  // close it. A null active window means that no window of this program is active, and the list
  // then stays open.
  if (!aEteActive_ || !active || active == this) return;
  if (QWidget* modale = QApplication::activeModalWidget(); modale && modale != this) return;
  // A result already given is kept; only an unanswered choice becomes a cancellation.
  if (ModalResult() == 0) SetModalResult(mrCancel);
  hide();
}

void TFicheListeSelection::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  aEteActive_ = false;
  // However the window gets hidden, the choice must receive an answer, or the loop in
  // AfficherListeSelection would go on waiting for a window no longer visible.
  if (ModalResult() == 0) SetModalResult(mrCancel);
}

namespace FicLstSelection {

TFicheListeSelection* Instance() { return InstanceVar(); }

// Shows the list and returns its modal result. With no row and toujours false, the window is never
// shown: actionParDefaut runs if there is one, fermeture is not called, and the result is
// mrCancel.
int AfficherListeSelection(TXeSkinListe* listeAppelante, QPoint point, const std::string& legende,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TActionFermeture& fermeture, const TRemplissage& remplissage,
                           const std::string& commentaire) {
  QWidget* proprietaire = listeAppelante ? listeAppelante->window() : FenetreDeRattachement();
  auto* f = new TFicheListeSelection(proprietaire);
  InstanceVar() = f;
  // The caption, position and comment are set before Actualiser: its layout uses the last two, and
  // Remplissage may replace the caption.
  f->SetCaption(legende);
  f->Remplissage = remplissage;
  f->Position = point;
  f->MemoCommentaire->SetText(commentaire);
  f->Actualiser();
  int resultat = mrCancel;
  if (f->NombreLignesAffichees() > 0 || toujours) {
    // The rest of the program waits for the choice.
    f->setWindowModality(Qt::ApplicationModal);
    f->SetModalResult(0);
    f->show();
    f->activateWindow();
    f->ListeSelection->setFocus();
    QTimer reveil;
    // processEvents sleeps until an event arrives; the timer wakes it every 50 ms, so that the end
    // of the program is noticed even when the user does nothing.
    reveil.start(50);
    TApplicationZem* application = TApplicationZem::Instance();
    while (f->ModalResult() == 0) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if ((application && application->Termine()) || QCoreApplication::closingDown())
        f->SetModalResult(mrCancel);
    }
    f->hide();
    resultat = f->ModalResult();
    // Called on a cancellation too, so it has to test the result itself. The window is hidden but
    // still alive, and its selection can still be read.
    if (fermeture) fermeture(*f);
  } else if (actionParDefaut) {
    actionParDefaut();
  }
  // Another window may have been opened from the event loop, so the entry is cleared only if it is
  // still this one.
  if (InstanceVar() == f) InstanceVar() = nullptr;
  f->deleteLater();
  return resultat;
}

// The students' variant: the selection is emptied first, so after a cancellation or a default
// action RecupererSelection gives an empty list and not the previous choice.
int AfficherListeSelection(QPoint point, const std::string& titre,
                           const std::function<void()>& actionParDefaut, bool toujours,
                           const TRemplissage& remplir, const std::string& commentaire) {
  Choisis().clear();
  const auto fermeture = [](TFicheListeSelection& f) {
    if (f.ModalResult() == mrOk) Choisis() = L::ElevesAuxRangs(f.RangsSelectionnes());
  };
  const int resultat = AfficherListeSelection(nullptr, point, titre, actionParDefaut, toujours,
                                              fermeture, remplir, commentaire);
  return resultat == mrOk ? mrOk : mrCancel;
}

// A Remplissage for choosing students with their options. It runs again at each Actualiser, so it
// declares the columns, filter and rows anew each time.
void RemplirChoixElevesOptions(TFicheListeSelection& fiche) {
  fiche.SetCaption(Traduire("FicLstSelectionEleves"));
  fiche.DefinirColonnesEleves({L::ColNom, L::ColPrenom, L::ColOption1, L::ColOption2,
                               L::ColOption3, L::ColAutreOption},
                              2);
  // In the data work group, students are put in a class or a part: those
  // without class may be offered too.
  const bool donnees = WinAffichage::GroupeDeTravailCourant == 3;
  TFicheListeSelection* f = &fiche;
  if (donnees)
    fiche.AjouterFiltre(Traduire("FicLstSelectionAfficheEleveSansClasse"),
                        L::Reglages().ElevesSansClasse, [f](bool etat) {
                          // The setting is stored before the refresh, because Actualiser comes
                          // back through this function, which reads it both for the new box's
                          // state and for the rows.
                          L::Reglages().ElevesSansClasse = etat;
                          f->Actualiser();
                        }, 0, true);
  L::TDestinationEleves destination;
  destination.Genre = GenreRessourceEleves;
  // Kind 3 takes the part concerned; any other kind takes the class.
  destination.Ressource = GenreRessourceEleves == 3 ? PartieConcernee : ClasseConcernee;
  destination.SansClasse = donnees && L::Reglages().ElevesSansClasse;
  L::RemplirElevesEtOptions(WinAffichage::GroupeDeTravailCourant == 7,
                            GenreRessourceEleves == 2 ? ClasseConcernee : 0, destination);
}

// A Remplissage limited to the students of the class concerned. For a kind other than 2 it leaves
// no row, and AfficherListeSelection then takes its default action unless the window must be shown
// anyway.
void RemplirChoixElevesDeLaClasse(TFicheListeSelection& fiche) {
  L::Vider();
  if (GenreRessourceEleves != 2) return;
  std::string titre = Traduire("FicLstSelectionElevesDe");
  titre += ' ';
  // The name is read only when the class unit is open and the class exists; otherwise the title
  // stays without a name.
  if (WinClasse::Unite().Handle() && WinClasse::Unite().Existe(ClasseConcernee))
    titre += WinClasse::Unite().Vue()[ClasseConcernee].Nom.str();
  fiche.SetCaption(titre);
  fiche.DefinirColonnesEleves({L::ColNom, L::ColPrenom}, 1);
  L::RemplirElevesDeLaClasse(ClasseConcernee);
}

// Returns a copy of the last validated choice, which stays available until the next students'
// choice begins or Finaliser runs.
std::vector<std::uint32_t> RecupererSelection() { return Choisis(); }

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Choisis().clear();
}

void Finaliser() {
  L::Vider();
  Choisis().clear();
}

}  // namespace FicLstSelection
}  // namespace zem
