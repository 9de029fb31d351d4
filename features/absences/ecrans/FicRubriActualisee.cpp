/*
 * Shows one course in a small floating window, as planned on the left and as it takes place on the
 * right, with six lists a side for its subject and resources. AfficherCours loads the state into
 * etat_ and the planned resources into ressources_, then RemplirListes sizes the lists. No cell
 * text is stored: drawing, selection and dragging all ask RessourceDeLigne what a row stands for
 * on their side. Both sides share ressources_, so a given row is the same planned resource left
 * and right. A row let go over the timetable grid makes that grid show its resource.
 */
#include "features/absences/ecrans/FicRubriActualisee.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QCursor>
#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "features/absences/WinAffAbsence.h"
#include "features/absences/ecrans/FicGrilleAbsenceClasse.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinRessource.h"
#include "ui/controls/ChaineQt.h"
#include "ui/grids/GrilleZoom.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeMultiListes.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace CA = WinCoursActualise;
namespace E = EtatCoursActualise;
using Traduction::Traduire;

const Traduction::TTexte TextesRubriActualisee[] = {
    {"FicRubriActualiseCoursAnnule", "Cours annulé"},
    {"FicRubriActualisePermanence", "Permanence"},
    {"FicRubriActualiseCoursPrevu", "Cours prévu"},
    {"FicRubriActualiseCoursAyantLieu", "Cours ayant lieu"},
    {"FicRubriActualiseAucunCoursSelectionne", "Aucun cours sélectionné"},
    {"FicRubriCoursMinuscule", "cours"},
    {"FicRubriActualiseeSceanceMinuscule", "séance"},
    {"FicRubriMatieres", "Matière"},
    {"FicRubriProfesseurs", "Professeurs"},
    {"FicRubriGroupes", "Groupes"},
    {"FicRubriClasses", "Classes"},
    {"FicRubriParties", "Parties"},
    {"FicRubriSalles", "Salles"},
    {"FicRubriAucun", "Aucun"},
};

// The position in this table is the category used throughout: it indexes ressources_ and
// GenreDeCategorie and is passed to RessourceActualisee, while the lists count from 1. List 2 is
// thus category 1, the teachers. The orders must change together.
const char* const Categories[6] = {"FicRubriMatieres", "FicRubriProfesseurs", "FicRubriGroupes",
                                   "FicRubriClasses",  "FicRubriParties",     "FicRubriSalles"};

// The resource genre of a category (1 to 5); the subjects have none.
std::uint8_t GenreDeCategorie(int categorie) {
  // A genre is its category less one, and 255 stands for the subjects: category 5, the rooms,
  // gives 4. AfficherCours goes the other way with g + 1. The index must lie within 0 to 5.
  static const std::uint8_t genres[6] = {255, 0, 1, 2, 3, 4};
  return genres[categorie];
}

// A subject that can't be found gives an empty text.
std::string NomMatiere(std::uint32_t matiere) {
  TGardePosition garde(WinMatiere::Unite());
  return WinMatiere::Unite().AllerA(matiere) ? WinMatiere::Unite().Tampon()->Libelle.str() : "";
}

// Owns the single window, which is created on first demand by Fiche and destroyed by Finaliser.
std::unique_ptr<TFicheCoursActualisee> FicheUnique;

}  // namespace

// Creates a tool window that stays on top, with the planned side on the left and the actual side
// on the right. The columns are declared once both groups of lists exist, since DeclarerColonnes
// sets up the lists themselves.
TFicheCoursActualisee::TFicheCoursActualisee(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FicheCoursActualisee"));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 6, 8, 8);
  LabelTitre = new QLabel(this);
  LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);
  colonne->addWidget(LabelTitre);
  auto* cotes = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* droite = new QVBoxLayout;
  LabelCoursNonAssure = new QLabel(this);
  LabelCoursNonAssure->setObjectName(QStringLiteral("LabelCoursNonAssure"));
  LabelInfosInitiales = new QLabel(this);
  LabelInfosInitiales->setObjectName(QStringLiteral("LabelInfosInitiales"));
  MultiListes = new TXeMultiListes(this);
  MultiListes->setObjectName(QStringLiteral("MultiListes"));
  gauche->addWidget(LabelCoursNonAssure);
  gauche->addWidget(LabelInfosInitiales);
  gauche->addWidget(MultiListes, 1);
  LabelCoursActualise = new QLabel(this);
  LabelCoursActualise->setObjectName(QStringLiteral("LabelCoursActualise"));
  LabelInfosActualisees = new QLabel(this);
  LabelInfosActualisees->setObjectName(QStringLiteral("LabelInfosActualisees"));
  MultiListeActualisee = new TXeMultiListes(this);
  MultiListeActualisee->setObjectName(QStringLiteral("MultiListeActualisee"));
  droite->addWidget(LabelCoursActualise);
  droite->addWidget(LabelInfosActualisees);
  droite->addWidget(MultiListeActualisee, 1);
  cotes->addLayout(gauche);
  cotes->addLayout(droite);
  colonne->addLayout(cotes, 1);
  DeclarerColonnes(*MultiListes, false);
  DeclarerColonnes(*MultiListeActualisee, true);
  resize(420, 320);
}

// Called once for each side. The closures keep the side in actualisee and refer to m, a child of
// this window, so they must not be used after the window is gone.
void TFicheCoursActualisee::DeclarerColonnes(TXeMultiListes& m, bool actualisee) {
  m.SetXeSkinData(Habillage(1));
  m.SetNombreListes(6);
  const TProcDessinColonne titre = [this, &m](TZemCustomList& l, int colonne, int, TListZemDrawState,
                                              const QRect& r) {
    // The position of a list counts from 1; the test keeps indice - 1 within Categories.
    const int indice = m.IndiceListe(&l);
    if (indice < 1 || indice > 6) return;
    TCanevas& c = l.Canvas();
    // The canvas font is put back after the heading, so that its small size does not carry over to
    // whatever is drawn next.
    const QFont avant = c.Police;
    c.Police.setBold(false);
    c.Police.setPointSize(7);
    // The first column names the category and the second tells how many rows the list has.
    if (colonne == 0)
      c.EcrireTexteCelluleSansFond(r, 3, 2, Traduire(Categories[indice - 1]), 0);
    else
      c.EcrireTexteCelluleSansFond(r, 0, 2, std::to_string(m.NombreLignes(indice)), DT_CENTER);
    c.Police = avant;
  };
  const TProcDessinColonne cellule = [this, actualisee](TZemCustomList& l, int colonne, int ligne,
                                                        TListZemDrawState etat, const QRect& r) {
    // Turns a list row into a rank from 1: with one heading row, list row 1 becomes rank 1.
    // RessourceDeLigne and DessinerCellule both count this way.
    DessinerCellule(l, actualisee, colonne, ligne - l.FixedRows() + 1, etat.Contient(gdSelected), r);
  };
  // Starting widths; RemplirListes widens the first column to fit the names.
  m.AjouterColonne("1", 85, titre, nullptr, cellule, nullptr);
  m.AjouterColonne("2", 20, titre, nullptr, cellule, nullptr);
  for (int i = 1; i <= 6; ++i) {
    TXeSkinListe& l = *m.Liste(i);
    l.SetDefaultRowHeight(15);
    TZemOptions o = l.GetZemOptions();
    // The removal option serves to drag a row out. SurSuppression is answered by DeposerLigne,
    // which passes the resource to the grid and leaves ressources_ untouched.
    o.Inclure(AvecSuppression);
    l.SetZemOptions(o);
    l.SetFixedRows(1);
    l.SetEditable(true);  // a row may be dragged out
  }
  // A resource row chosen is the window's chosen resource; the subjects
  // choose nothing.
  m.SurSelection = [this, actualisee, &m](TZemCustomList& l) {
    const int indice = m.IndiceListe(&l);
    if (indice < 2) return;
    // The genre follows the list even when no row is selected; in that case RessourceChoisie is 0,
    // so the two must be read together.
    GenreChoisi = GenreDeCategorie(indice - 1);
    std::uint8_t etat = 0;
    RessourceChoisie = l.NombreLignesSelectionnees() > 0
                           ? RessourceDeLigne(actualisee, indice, l.LigneSelectionnee(1), etat)
                           : 0;
  };
  m.SurSuppression = [this, actualisee, &m](TZemCustomList& l) {
    DeposerLigne(actualisee, m.IndiceListe(&l), QCursor::pos());
  };
  // The bubble of a row dragged names the row's resource in full.
  m.SurAccederInfoFantome = [this, actualisee, &m](TZemCustomList& l, int, int ligne) {
    const int indice = m.IndiceListe(&l);
    const int rang = ligne - l.FixedRows() + 1;
    std::uint8_t etat = 0;
    if (indice == 1) {
      const auto& matieres = ressources_[0];
      return rang >= 1 && rang <= static_cast<int>(matieres.size())
                 ? NomMatiere(matieres[static_cast<std::size_t>(rang - 1)])
                 : std::string();
    }
    // A rank outside the list or a row without a resource gives 0, and then the bubble has no
    // text.
    const std::uint32_t r = RessourceDeLigne(actualisee, indice, rang, etat);
    return r != 0 ? WinAffRessource::LibelleRessource(GenreDeCategorie(indice - 1), r, 2, false)
                  : std::string();
  };
  // Over the actualised timetable's grid, out of the list, the bubble turns
  // green: let go there, its resource is shown.
  m.SurAccederCouleursFantome = [](TZemCustomList& l, TColor& fond, TColor& forme) {
    TFicheGrilleAbsenceClasse* f = FicGrilleAbsenceClasse::Instance;
    // Without an active timetable there is nowhere to drop a row, so the bubble keeps the colours
    // it came with.
    if (!f || !FicGrilleAbsenceClasse::AffichageAbsenceClasseActif) return;
    // The list and the grid lie in different windows, so the cursor is taken in screen coordinates
    // and mapped into each of them.
    const QPoint ici = QCursor::pos();
    const QWidget* grille = f->Grille;
    const bool surGrille = !l.rect().contains(l.mapFromGlobal(ici)) && grille->isVisible() &&
                           grille->rect().contains(grille->mapFromGlobal(ici));
    fond = surGrille ? clGreen : clNavy;
    forme = clWhite;
  };
}

// Escape only hides the window, which stays ready for the next course.
void TFicheCoursActualisee::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

// Both ends are included: from 10 to 13 makes 4 places, and 8 is passed on as the duration. An end
// before the start counts as zero instead of wrapping round in the unsigned conversion.
std::string TFicheCoursActualisee::TexteInfos(std::int32_t debut, std::int32_t fin) const {
  std::string t = WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(fin - debut + 1, 0)) * 2,
                                         false);
  t += "  -  ";
  t += WinAffAbsence::TexteDatesAbsence(debut, fin);
  return t;
}

// Gives false, with the window hidden and both shifts at 0, when the course can't be prepared.
// Otherwise the shifts tell how far each end has moved: a start planned at 10 and held at 12 gives
// 2, and an earlier start gives a negative number.
bool TFicheCoursActualisee::AfficherCours(std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines, int jourOuvre,
                                          std::int32_t creneau, std::int32_t& decalageDebut,
                                          std::int32_t& decalageFin) {
  // Hiding comes first, so a failure below doesn't leave the previous course on screen.
  hide();
  decalageDebut = decalageFin = 0;
  if (!CA::PreparerCours(cours, semaines, jourOuvre, creneau, etat_)) return false;
  decalageDebut = etat_.DebutActualise - etat_.DebutPrevu;
  decalageFin = etat_.FinActualise - etat_.FinPrevue;
  // The window is reused from course to course, so the lists of the previous one are emptied
  // before they are filled again.
  for (auto& r : ressources_) r.clear();
  {
    TGardePosition garde(WinCours::Unite());
    if (WinCours::AllerAuCours(cours)) ressources_[0].push_back(WinCours::Unite().Tampon()->Matiere);
  }
  WinRelationCoursRessource::ParcourirRessourcesDuCours(
      cours,
      [&](TInfosRessourceParcourue& infos) {
        const auto g = static_cast<int>(infos.Genre);
        // Genres 0 to 4 go to categories 1 to 5, category 0 being kept for the subject; other
        // genres are ignored.
        if (g >= 0 && g < 5) {
          auto& v = ressources_[g + 1];
          // A resource met more than once in the walk gets a single row.
          if (std::find(v.begin(), v.end(), infos.Numero) == v.end()) v.push_back(infos.Numero);
        }
        return false;
      },
      nullptr, false, false, false, semaines);
  bool fils = false;
  {
    TGardePosition garde(WinCours::Unite());
    // A course marked as a child is titled as a session, any other as a course.
    fils = WinCours::AllerAuCours(cours) &&
           WinCours::Unite().Tampon()->Parente == WinCours::CoursFils;
  }
  std::string titre = "1 ";
  titre += Traduire(fils ? "FicRubriActualiseeSceanceMinuscule" : "FicRubriCoursMinuscule");
  LabelTitre->setText(VersQString(titre));
  // The state chooses the banner over the planned side. An intact course has none, and an absence
  // with nothing decided is announced as a cancelled course.
  switch (etat_.EtatCours) {
    case E::Intact:
      LabelCoursNonAssure->hide();
      break;
    case E::SansDecision:
    case E::Annule:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualiseCoursAnnule")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #C00000;"));
      LabelCoursNonAssure->show();
      break;
    case E::Permanence:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualisePermanence")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #008000;"));
      LabelCoursNonAssure->show();
      break;
    // Covers the held course and any state not named above, which are announced as the planned
    // course.
    default:
      LabelCoursNonAssure->setText(VersQString(Traduire("FicRubriActualiseCoursPrevu")));
      LabelCoursNonAssure->setStyleSheet(QStringLiteral("color: white; background: #C00000;"));
      LabelCoursNonAssure->show();
  }
  LabelInfosInitiales->setText(VersQString(TexteInfos(etat_.DebutPrevu, etat_.FinPrevue)));
  // The right side appears only for a course that is held, since the other states have no actual
  // version to compare with.
  const bool tenu = etat_.EtatCours == E::Tenu;
  LabelCoursActualise->setVisible(tenu);
  LabelInfosActualisees->setVisible(tenu);
  MultiListeActualisee->setVisible(tenu);
  if (tenu) {
    LabelCoursActualise->setText(VersQString(Traduire("FicRubriActualiseCoursAyantLieu")));
    LabelCoursActualise->setStyleSheet(QStringLiteral("color: white; background: #0000C0;"));
    LabelInfosActualisees->setText(
        VersQString(TexteInfos(etat_.DebutActualise, etat_.FinActualise)));
  }
  // The lists are filled before adjustSize because RemplirListes sets the minimum sizes the window
  // is fitted to.
  RemplirListes();
  adjustSize();
  show();
  raise();
  return true;
}

// Also drops the chosen resource and the selections, which belonged to the previous content. It
// relies on etat_ and ressources_ being up to date.
void TFicheCoursActualisee::RemplirListes() {
  const bool tenu = etat_.EtatCours == E::Tenu;
  GenreChoisi = 255;
  RessourceChoisie = 0;
  for (TXeMultiListes* m : {MultiListes, MultiListeActualisee}) {
    // The planned side always takes the full counts; the other side takes the same counts when the
    // course is held and 0 otherwise.
    for (int k = 0; k < 6; ++k)
      m->SetNombreLignes(k + 1, m == MultiListes || tenu ? static_cast<int>(ressources_[k].size()) : 0);
    m->ViderSelections();
  }
  // Column "1" as wide as the widest row of either side, at least 106.
  QFont police = font();
  // The same bold 7 point font as in DessinerCellule, so that the measured width is the drawn one.
  police.setBold(true);
  police.setPointSize(7);
  const QFontMetrics mesure(police);
  int largeur = 0;
  for (const bool actualisee : {false, true}) {
    // The right side is hidden unless the course is held, so its names must not widen the column.
    if (actualisee && !tenu) continue;
    for (int k = 0; k < 6; ++k)
      for (int ligne = 1; ligne <= static_cast<int>(ressources_[k].size()); ++ligne) {
        std::uint8_t etat = 0;
        const std::uint32_t r = RessourceDeLigne(actualisee, k + 1, ligne, etat);
        const std::string texte =
            k == 0 ? NomMatiere(r)
                   : WinAffRessource::LibelleRessource(GenreDeCategorie(k), r, 2, false);
        // A subject needs 15 more for the colour mark drawn before its name.
        largeur = std::max(largeur, mesure.horizontalAdvance(VersQString(texte)) + (k == 0 ? 15 : 0));
      }
  }
  // A widest name of 120 gives a column of 130; one of 80 would give 90 and is raised to 106. Both
  // sides take the same width, which keeps them aligned.
  const int colonne1 = std::max(largeur + 10, 106);
  for (TXeMultiListes* m : {MultiListes, MultiListeActualisee}) {
    m->SetLargeurColonne(1, colonne1);
    // The minimum width leaves room for both columns and the scroll bar, and the minimum height
    // stops growing at 420.
    m->setMinimumSize(colonne1 + m->LargeurColonne(2) + TXeMultiListes::LargeurAscenseur() + 4,
                      std::min(m->HauteurListes(), 420));
    m->InvaliderListes();
  }
}

// Both indice and ligne count from 1: list 2, row 1 reads ressources_[1][0]. That planned resource
// is then translated for the side asked for, with its state in etat. Outside the lists both the
// result and etat are 0, so callers may pass unchecked positions.
std::uint32_t TFicheCoursActualisee::RessourceDeLigne(bool actualisee, int indice, int ligne,
                                                      std::uint8_t& etat) const {
  etat = 0;
  if (indice < 1 || indice > 6) return 0;
  const auto& v = ressources_[indice - 1];
  if (ligne < 1 || ligne > static_cast<int>(v.size())) return 0;
  return CA::RessourceActualisee(etat_, static_cast<std::uint8_t>(indice - 1),
                                 v[static_cast<std::size_t>(ligne - 1)], actualisee, etat);
}

// Rows outside the list are left undrawn. The planned resource is read beside the one to be drawn,
// so that a changed subject can be told apart.
void TFicheCoursActualisee::DessinerCellule(TZemCustomList& l, bool actualisee, int colonne,
                                            int ligne, bool selectionnee, const QRect& r) {
  const TXeMultiListes& m = actualisee ? *MultiListeActualisee : *MultiListes;
  const int indice = m.IndiceListe(&l);
  if (indice < 1 || indice > 6 || ligne < 1 ||
      ligne > static_cast<int>(ressources_[indice - 1].size()))
    return;
  const std::uint32_t prevue = ressources_[indice - 1][static_cast<std::size_t>(ligne - 1)];
  std::uint8_t etat = 0;
  const std::uint32_t n = RessourceDeLigne(actualisee, indice, ligne, etat);
  TCanevas& c = l.Canvas();
  // Font and colours are kept here because the branches below change them and the canvas goes on
  // to draw other cells.
  const QFont avant = c.Police;
  const TColor police = c.CouleurPolice, pinceau = c.CouleurPinceau;
  c.Police.setBold(true);
  c.Police.setPointSize(7);
  const std::uint8_t genre = GenreDeCategorie(indice - 1);
  if (colonne == 0 && indice == 1) {
    // The subject on its colour; the replacement's own in blue.
    const std::int32_t couleur =
        n > 1 && WinMatiere::Unite().Existe(n) ? WinMatiere::Unite().Valeur(n, &TMatiere::CouleurMatiere)
                                               : 0xFFFFFF;
    // White stands in when the subject has no record or its number is 0 or 1.
    c.CouleurPinceau = static_cast<TColor>(couleur);
    c.Rectangle(QRect(r.left() + 5, r.top() + 2, 10, r.height() - 4));
    c.CouleurPinceau = pinceau;
    // On a selected row the text keeps the colour of the selection, here as for the resources
    // below.
    if (n != prevue && !selectionnee) c.CouleurPolice = clBlue;
    // Number 1 is not looked up by name: it is written with the text for a subject not yet
    // designated.
    const std::string texte =
        n == 1 ? Traduire("WinConstMatiereNonEncoreDesignee") : NomMatiere(n);
    c.EcrireTexteCelluleSansFond(r.adjusted(15, 0, 0, 0), 5, 2, texte, 0);
  } else if (colonne == 0) {
    // An absent teacher in red on the planned side; on the held side his
    // substitute in blue, a study hall in green.
    if (!selectionnee) {
      // On the planned side any state other than intact gives red; on the other side only a study
      // hall or a held replacement gets a colour.
      if (!actualisee && etat != E::Intact)
        c.CouleurPolice = clRed;
      else if (actualisee && etat == E::Permanence)
        c.CouleurPolice = clGreen;
      else if (actualisee && etat == E::Tenu)
        c.CouleurPolice = clBlue;
    }
    std::string texte;
    // A study hall on the actual side is named as such, whatever resource was returned. A row left
    // with no text, for example because its resource is 0, reads as none.
    if (actualisee && etat == E::Permanence)
      texte = Traduire("FicRubriActualisePermanence");
    else if (n != 0)
      texte = WinAffRessource::LibelleRessourceAjuste(
          genre, n,
          [&c](const std::string& t) { return c.LargeurTexte(t); }, r.width() - 5, 2, false);
    if (texte.empty()) texte = Traduire("FicRubriAucun");
    c.EcrireTexteCelluleSansFond(r, 5, 2, texte, 0);
  } else if (indice > 1 && n != 0) {
    // A teacher or a room of several occurrences tells its count.
    constexpr std::uint8_t Professeur = 0, Salle = 4;
    if ((genre == Professeur || genre == Salle) &&
        WinRessource::NombreDOccurencesRessource(static_cast<TGenreRessource>(genre), n) > 1)
      c.EcrireTexteCelluleSansFond(r, 0, 2, "1", DT_CENTER);
  }
  // The brush was already put back right after the subject's mark, so only the font and the text
  // colour remain to be restored.
  c.Police = avant;
  c.CouleurPolice = police;
}

// Gives true only when the grid was asked to show a resource. Subjects (list 1), an empty
// selection and an inactive timetable are refused before anything is read.
bool TFicheCoursActualisee::DeposerLigne(bool actualisee, int indice, QPoint pointEcran) {
  TXeMultiListes& m = actualisee ? *MultiListeActualisee : *MultiListes;
  TXeSkinListe* liste = m.Liste(indice);
  TFicheGrilleAbsenceClasse* f = FicGrilleAbsenceClasse::Instance;
  if (indice < 2 || !liste || liste->NombreLignesSelectionnees() == 0 || !f ||
      !FicGrilleAbsenceClasse::AffichageAbsenceClasseActif)
    return false;
  std::uint8_t etat = 0;
  // Only the first selected row counts, translated for its own side: from the right side it is the
  // replacement that is shown.
  const std::uint32_t r = RessourceDeLigne(actualisee, indice, liste->LigneSelectionnee(1), etat);
  const QWidget* grille = f->Grille;
  // The point is in screen coordinates and must fall on a visible grid; otherwise this window
  // stays open and nothing changes.
  if (r == 0 || !grille->isVisible() || !grille->rect().contains(grille->mapFromGlobal(pointEcran)))
    return false;
  // The window withdraws before the grid changes; the resource has already been copied into r, so
  // nothing more is read from the lists.
  hide();
  f->AfficherRessource(GenreDeCategorie(indice - 1), r);
  return true;
}

namespace FicRubriActualisee {

// Creates the window on the first call and returns the same one until Finaliser.
TFicheCoursActualisee& Fiche() {
  if (!FicheUnique) FicheUnique = std::make_unique<TFicheCoursActualisee>();
  return *FicheUnique;
}

// Lets a caller ask whether the window exists without creating it, as Fiche would.
bool FicheCreee() { return FicheUnique != nullptr; }

// Does nothing if the window was never created.
void Cacher() {
  if (FicheUnique) FicheUnique->hide();
}

void Initialiser() { Traduction::AjouterTextes(TextesRubriActualisee); }

// Destroys the window explicitly instead of leaving it to static destruction, because a Qt widget
// must be gone before the application object is. It must therefore be called while that object
// still exists.
void Finaliser() { FicheUnique.reset(); }

}  // namespace FicRubriActualisee
}  // namespace zem
