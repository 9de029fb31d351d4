/*
 * Shows, for the current council session, the courses that lose time to the councils, one row a
 * course with subtotals, or added up. Actualiser reads the session, sets the title and calls
 * Collecter, which has the account built and keeps its visible lines; the list stores no text and
 * asks for each cell as it paints, by row number into those lines. Sorting and the fold button
 * change one setting and collect again. Selecting a course row passes that course to the course
 * sheet. Column numbers 1 to 7 tie together the column table, the cell texts and the sort, and
 * must stay in step.
 */
#include "features/councils/ecrans/FicAffBilanSession.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinSessionConseil.h"
#include "features/councils/ecrans/FicRbCns.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRubri.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace BS = WinAffBilanSession;
using Traduction::Traduire;

const Traduction::TTexte TextesBilan[] = {
    {"FicAffBilanSessionTitre", "Cours non assurés"},
    {"FicAffBilanSessionClasse", "Classe"},
    {"FicAffBilanSessionJour", "Jour"},
    {"FicAffBilanSessionDuree", "Durée"},
    {"FicAffBilanSessionNonAssure", "Perdu"},
    {"FicAffBilanSessionPriorite", "Prio."},
    {"FicAffBilanSessionProfesseur", "Professeurs"},
    {"FicAffBilanSessionMatiere", "Matière"},
    {"FicAffBilanSessionHint1", "La classe ou la partie de classe qui perd le cours"},
    {"FicAffBilanSessionHint2", "Le jour et l'heure du cours"},
    {"FicAffBilanSessionHint3", "La durée du cours"},
    {"FicAffBilanSessionHint4", "Le temps de cours perdu à cause des conseils"},
    {"FicAffBilanSessionHint5", "Le cours est prioritaire sur les conseils de la session"},
    {"FicAffBilanSessionHint6", "Les professeurs du cours"},
    {"FicAffBilanSessionHint7", "La matière du cours"},
    {"FicAffBilanSessionMessage", "Sélectionnez une session de conseils dans la liste."},
    {"FicAffBilanSessionNonPlace", "Non placé"},
    {"FicAffBilanSessionDetail", "Détailler les cours"},
    {"FicAffBilanSessionCumulParClasse", "Cumuler par classe"},
};

constexpr TColor CouleurSousTotal = 0xE8D8C8, CouleurDetailBilan = 0xFAF6F2;

// Gives the pointer itself by reference, so that the constructor, the destructor and Finaliser
// work on the same slot.
TFicheAffichageBilanSession*& InstanceBilan() {
  static TFicheAffichageBilanSession* f = nullptr;
  return f;
}

}  // namespace

TFicheAffichageBilanSession::TFicheAffichageBilanSession() {
  setObjectName(QStringLiteral("FicheAffichageBilanSession"));
  setWindowTitle(VersQString(Traduire("FicAffBilanSessionTitre")));
  PanelAffichageBilanSession = new QWidget(this);
  PanelAffichageBilanSession->setObjectName(QStringLiteral("PanelAffichageBilanSession"));
  DefinirPanneauPrincipal(PanelAffichageBilanSession);
  PanelAffichageBilanSession->installEventFilter(this);
  QWidget* p = PanelAffichageBilanSession;
  PanelMessageAffichageBilanSession = new QLabel(VersQString(Traduire("FicAffBilanSessionMessage")), p);
  PanelMessageAffichageBilanSession->setObjectName(QStringLiteral("PanelMessageAffichageBilanSession"));
  PanelMessageAffichageBilanSession->setAlignment(Qt::AlignCenter);
  TitreAffichageBilanSession = new TXeSkinPanelTitre(p);
  TitreAffichageBilanSession->setObjectName(QStringLiteral("TitreAffichageBilanSession"));
  TitreAffichageBilanSession->SetTypeTitre(TT_Principal);
  TitreAffichageBilanSession->SetBoutonFermer(false);
  BtnDeploiement = new QPushButton(VersQString("-"), TitreAffichageBilanSession);
  BtnDeploiement->setObjectName(QStringLiteral("BtnDeploiement"));
  BtnDeploiement->setToolTip(VersQString(Traduire("FicAffBilanSessionCumulParClasse")));
  connect(BtnDeploiement, &QPushButton::clicked, this, [this] { BtnDeploiementClick(); });
  ListeBilanSession = new TXeSkinListe(p);
  ListeBilanSession->setObjectName(QStringLiteral("ListeBilanSession"));
  ListeBilanSession->SetDefaultRowHeight(19);
  ListeBilanSession->SurSelection = [this](TZemCustomList& liste) {
    // The course sheet follows the first course selected.
    if (liste.NombreLignesSelectionnees() < 1) return;
    // List rows count the heading: row 3 less 1 fixed row gives visibles_[2], and the heading
    // gives -1, refused by the next test.
    const int ligne = liste.LigneSelectionnee(1) - liste.FixedRows();
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= visibles_.size()) return;
    const BS::TLigneBilanSession& l = visibles_[static_cast<std::size_t>(ligne)];
    // A subtotal stands for no single course, so the course sheet keeps what it shows.
    if (l.EstSousTotal()) return;
    // This selection is shared with other code. It is emptied first so that it holds the one
    // course, and signalled once it is complete.
    TSelectionCours& s = WinRubri::SelectionCourante();
    WinRubri::ReinitialiserSelection(s);
    WinRubri::AjouterCoursASelection(l.Cours, true, s, WinPeriode::AnneeComplete);
    WinRubri::SignalerFicheCours(s, true);
  };
  // Needs the list created above, as it adds the columns to it.
  DefinirColonnes();
  RemplacerInstance(InstanceBilan());
}

TFicheAffichageBilanSession::~TFicheAffichageBilanSession() {
  // The slot is cleared only when it still holds this sheet; a newer one may have taken it, and
  // must not be lost.
  if (InstanceBilan() == this) InstanceBilan() = nullptr;
}

std::string TFicheAffichageBilanSession::TitreAffichage() const { return Traduire("FicAffBilanSessionTitre"); }

// The text of one cell, worked out at each painting. `session` also requires a day length above
// zero, because the day column divides by it; when it is false, the day stays blank and the lost
// time is counted at 2 places an hour.
std::string TFicheAffichageBilanSession::TexteCellule(int colonne, const BS::TLigneBilanSession& l) const {
  TSessionConseil s{};
  const bool session = WinSessionConseil::CopierSessionConseil(session_, s) && s.DureeParJour > 0;
  const TCours* c = l.Cours ? WinCours::Unite().Vue().Si(l.Cours) : nullptr;
  switch (colonne) {
    case 1:
      if (l.Ressource == 0) return {};
      // Kind 3 is a part of a class, whose number belongs to another table than the classes and
      // would name the wrong thing there.
      if (l.Genre == 3) return WinPartieDeClasse::LibellePartieDeClasse(l.Ressource, 2);
      return WinAffRessource::NomRessource(2, l.Ressource, 0, 0);
    case 2: {
      if (!session || l.PlaceSession < 0) return {};
      // The whole part of the division is the day: with 8 places a day, session place 19 is on day
      // 2, counted from 0.
      const std::string date =
          FormatDateTime("dd/mm/yy", WinSessionConseil::DateDuJourDeSession(s, l.PlaceSession / s.DureeParJour));
      // A subtotal bears a date only while the list is sorted on the day column.
      if (l.EstSousTotal()) return colonneTri_ == 2 ? date : std::string();
      if (!c || !WinCours::EstPlace(c->Etat)) return Traduire("FicAffBilanSessionNonPlace");
      const std::int32_t parJour = std::max(WinPreference::InfosBaseCourante().PlacesParJour, 1);
      std::string t = date;
      t += "  ";
      // The remainder is the place within the day: with 10 places a day, place 23 is place 3.
      // These are timetable places, not the session places used for the date above; the floor of 1
      // on parJour avoids a division by zero.
      t += WinAffSessionConseil::HeureDeLaPlace(c->Place % parJour);
      return t;
    }
    case 3:
      return c ? TCustomTime::DureePlacesEnChaine(true, std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1),
                                                  c->Duree * 1000)
               : std::string();
    case 4:
      // Lost time is in session places, turned into minutes: 3 places at 4 an hour make 3 * 60 / 4
      // = 45.
      return TCustomTime::MinutesEnChaine(l.DureeNonAssuree * 60 / std::max(session ? s.PlacesParHeure : 2, 1));
    case 5: {
      if (!c) return {};
      TGardePosition garde(WinCoursGenantSession::Unite());
      // The search makes the row current and EstGenant is then read from the buffer, so the two
      // tests must stay in this order. `garde` is declared before them so that its scope covers
      // the search.
      return WinCoursGenantSession::ChercherCoursGenantSession(session_, l.Cours) &&
                     WinCoursGenantSession::Unite().Tampon()->EstGenant
                 ? std::string("!")
                 : std::string();
    }
    case 6: {
      std::string t;
      for (const std::uint32_t p : l.NumerosProfesseurs) {
        if (!t.empty()) t += ", ";
        t += WinAffRessource::NomRessource(0, p, 2, 0);
      }
      return t;
    }
    case 7: {
      // Subject 1 is shown on a course row but left blank on a subtotal; 0 is blank on both.
      const TMatiere* m = l.Matiere > 1 || (l.Matiere == 1 && !l.EstSousTotal())
                              ? WinMatiere::Unite().Vue().Si(l.Matiere)
                              : nullptr;
      return m ? m->Libelle.str() : std::string();
    }
    default: return {};
  }
}

// Makes the seven columns, each named by its digit so that a click on a heading can be turned back
// into a number. A new column needs its row in the table, the loop's bound and a case in
// TexteCellule.
void TFicheAffichageBilanSession::DefinirColonnes() {
  struct TColonne {
    const char *Nom, *Titre, *Bulle;
    int Largeur;
    std::uint32_t Format;
  };
  static const TColonne colonnes[] = {
      {"1", "FicAffBilanSessionClasse", "FicAffBilanSessionHint1", 130, DT_LEFT},
      {"2", "FicAffBilanSessionJour", "FicAffBilanSessionHint2", 108, DT_LEFT},
      {"3", "FicAffBilanSessionDuree", "FicAffBilanSessionHint3", 50, DT_RIGHT},
      {"4", "FicAffBilanSessionNonAssure", "FicAffBilanSessionHint4", 50, DT_RIGHT},
      {"5", "FicAffBilanSessionPriorite", "FicAffBilanSessionHint5", 40, DT_CENTER},
      {"6", "FicAffBilanSessionProfesseur", "FicAffBilanSessionHint6", 150, DT_LEFT},
      {"7", "FicAffBilanSessionMatiere", "FicAffBilanSessionHint7", 150, DT_LEFT},
  };
  TXeSkinListe& l = *ListeBilanSession;
  l.SupprimerColonnes();
  for (int k = 0; k < 7; ++k) {
    const TColonne& col = colonnes[k];
    const int numero = k + 1;
    // The painters run long after this function has returned, so they hold copies: the key points
    // to a string literal, which lasts, and the number and format are captured by value.
    const char* cle = col.Titre;
    l.AjouterColonne(
        col.Nom, col.Largeur,
        [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne != 0) return;
          liste.Canvas().Police.setBold(true);
          liste.Canvas().EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_CENTER);
        },
        nullptr,
        [this, numero, format = col.Format](TZemCustomList& liste, int, int ligne, TListZemDrawState,
                                            const QRect& r) {
          const int i = ligne - liste.FixedRows();
          // The list can still have rows when the lines are gone, since Sortir empties them
          // without changing the row count; such rows paint nothing.
          if (i < 0 || static_cast<std::size_t>(i) >= visibles_.size()) return;
          const BS::TLigneBilanSession& x = visibles_[static_cast<std::size_t>(i)];
          TCanevas& c = liste.Canvas();
          c.CouleurPinceau = x.EstSousTotal() ? CouleurSousTotal : CouleurDetailBilan;
          c.PinceauVide = false;
          c.CouleurPolice = numero == 5 ? clRed : clBlack;
          c.Police.setBold(x.EstSousTotal() || numero == 5);
          c.Police.setUnderline(!x.EstSousTotal() && numero == 1 && x.Genre == 3);
          c.EcrireTexteCellule(r, 2, 2, TexteCellule(numero, x), format);
          // The canvas serves the next cell too. The heading painter sets bold but not underline,
          // so an underline left on would show there.
          c.Police.setUnderline(false);
        },
        nullptr, Traduire(col.Bulle));
  }
  l.SetRowCount(1);
  l.SetFixedRows(1);
  l.SetNombreTris(1);
  l.SetColonneTri(1, "1");
  l.SurTrierColonnes = [this](TXeSkinListe& liste, int) {
    const std::string c = liste.GetColonneTri(1);
    // The column's name is its digit: "4" gives 4. With no sorted column the sort falls back on
    // the class.
    Trier(c.empty() ? 1 : c[0] - '0');
  };
}

void TFicheAffichageBilanSession::Trier(int colonne) {
  // The column kept depends on the one in force as well as on the one clicked, so it is written
  // back to the list, whose own mark may differ.
  colonneTri_ = BS::ColonneTriApresClic(colonneTri_, colonne);
  ListeBilanSession->SetColonneTri(1, std::string(1, static_cast<char>('0' + colonneTri_)));
  Collecter();
}

// The sign shows the present state, while the tip tells what the next click will do.
void TFicheAffichageBilanSession::BtnDeploiementClick() {
  cumule_ = !cumule_;
  BtnDeploiement->setText(VersQString(cumule_ ? "+" : "-"));
  BtnDeploiement->setToolTip(
      VersQString(Traduire(cumule_ ? "FicAffBilanSessionDetail" : "FicAffBilanSessionCumulParClasse")));
  Collecter();
}

// Builds the account again and lays its visible lines out for painting. The lines are in place
// before the row count changes, and the count adds the heading: 12 visible lines make 13 rows.
// Without a session the list keeps its heading alone.
void TFicheAffichageBilanSession::Collecter() {
  lignes_ = session_ != 0 ? BS::ConstruireBilanSession(session_, colonneTri_, cumule_)
                          : std::vector<BS::TLigneBilanSession>{};
  visibles_.clear();
  for (const BS::TLigneBilanSession& l : lignes_)
    if (l.Visible) visibles_.push_back(l);
  ListeBilanSession->SetRowCount(1 + static_cast<int>(visibles_.size()));
  ListeBilanSession->Invalider();
}

void TFicheAffichageBilanSession::Entrer() { Actualiser(0); }

// Leaving hides the course sheet this display may have opened and drops the lines; Entrer collects
// them afresh, so nothing old is shown on return.
void TFicheAffichageBilanSession::Sortir() {
  FicRbCns::Masquer();
  WinRubri::MasquerFicheCours();
  lignes_.clear();
  visibles_.clear();
}

void TFicheAffichageBilanSession::Actualiser(std::int32_t) {
  session_ = WinAffSessionConseil::SessionCourante();
  TSessionConseil s{};
  // A number whose record cannot be copied counts as no session, so that the title, the list and
  // the message below agree.
  if (!WinSessionConseil::CopierSessionConseil(session_, s)) session_ = 0;
  std::string titre = Traduire("FicAffBilanSessionTitre");
  if (session_ != 0) {
    titre = s.Libelle.str();
    titre += " - ";
    titre += Traduire("FicAffBilanSessionTitre");
  }
  TitreAffichageBilanSession->SetCaption(titre);
  // Comes after session_ is settled, since the account is built from it.
  Collecter();
  const bool avec = session_ != 0;
  PanelMessageAffichageBilanSession->setVisible(!avec);
  TitreAffichageBilanSession->setVisible(avec);
  ListeBilanSession->setVisible(avec);
  Disposer();
}

bool TFicheAffichageBilanSession::eventFilter(QObject* o, QEvent* e) {
  if (o == PanelAffichageBilanSession && e->type() == QEvent::Resize) Disposer();
  // The event goes on to the base class in either case, so the panel still handles its own resize.
  return TFormAffichageZEM::eventFilter(o, e);
}

// The controls are placed by hand, without a layout, so this must run at each change of the
// panel's size. At a width of 700 the button, placed within the title, runs from 666 to 690. The
// floors at 0 keep sizes from going negative in a small panel.
void TFicheAffichageBilanSession::Disposer() {
  QWidget* p = PanelAffichageBilanSession;
  const int largeur = p->width();
  TitreAffichageBilanSession->setGeometry(0, 0, largeur, 28);
  BtnDeploiement->setGeometry(std::max(0, largeur - 34), 3, 24, 22);
  PanelMessageAffichageBilanSession->setGeometry(10, 40, std::max(0, largeur - 20), 60);
  ListeBilanSession->setGeometry(0, 33, largeur, std::max(0, p->height() - 33));
}

std::int32_t TFicheAffichageBilanSession::GetTailleNecessaire(const TypeTailleAffichage&) { return 700; }

namespace FicAffBilanSession {

TFicheAffichageBilanSession* Instance() { return InstanceBilan(); }

void Initialiser() {
  Traduction::AjouterTextes(TextesBilan);
  WinArborescenceZEM::EnregistrerFiche(
      "CONS", "CONS", "CNASS", {"TFicheAffichageBilanSession", [] { return new TFicheAffichageBilanSession; }});
}

// The destructor empties the slot, so a second call deletes a null pointer, which does nothing.
void Finaliser() { delete InstanceBilan(); }

}  // namespace FicAffBilanSession
}  // namespace zem
