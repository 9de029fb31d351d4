/*
 * Shows the closed minutes of the current meeting session as a grid, one column an hour and one
 * row per five minutes, and lets the user paint them with the mouse. Entrer chooses whether the
 * session, the teachers or the guardians are concerned; Actualiser gathers them in elements_ and
 * loads masque_, a word of flags per minute of the day. A drag records an anchor and a current
 * minute, which DessinerCellule previews and Peindre writes before reloading the mask. Grid
 * minutes start at the whole hour where the session begins, and MinuteJournee turns them into the
 * minutes that index the mask.
 */
#include "features/meetings/FicAffGrilleIndisponibiliteRencontre.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicListeEleveRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/groups/FicAffOngletResponsableRencontre.h"
#include "ui/skin/XeCustomGrille.h"
#include "ui/skin/XePanelTitre.h"

namespace zem {

namespace {

namespace Aff = WinAffSessionRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

const Traduction::TTexte TextesIndisponibilites[] = {
    {"FicAffGrilleIndisponibiliteRencontrePauses", "pauses de la session"},
    {"FicAffGrilleIndisponibiliteRencontreInterRencontres", "Durée entre deux rencontres"},
    {"FicAffGrilleIndisponibiliteRencontrePourLesprofesseurs", "Pour les professeurs :"},
    {"FicAffGrilleIndisponibiliteRencontrePourLesResponsables", "Pour les parents :"},
    {"FicAffGrilleIndisponibiliteRencontreLapsDeTemps",
     "Laps de temps laissé libre entre deux rencontres d'une même personne"},
    {"FicAffGrilleIndisponibiliteRencontreAucune", "Aucune"},
    {"FicAffGrilleIndisponibiliteRencontreMn", "mn"},
    {"FicAffRencontreProfesseurSansSelecIndisp",
     "Sélectionnez les professeurs dont vous voulez voir les indisponibilités."},
    {"FicAffOngletResponsableDisponibiliteRencontreSansSelec3",
     "Sélectionnez les élèves dont vous voulez voir les indisponibilités des parents."},
    {"FicAffGrilleIndisponibiliteRencontreEtDe", "et de"},
    {"FicAffGrilleIndisponibiliteRencontreIndisDe", "indisponibilités"},
    {"WinConstProfesseursMin", "professeurs"},
    {"WinConstResponsablesMin", "responsables"},
};

// Both colours mark minutes closed by the session itself: the first when the session is displayed,
// the second when teachers or guardians are, for whom the closure comes from elsewhere.
constexpr TColor CouleurFermee = 0xCC6600;
constexpr TColor CouleurFermeeAilleurs = 0x996633;

TFicheAffIndisponibiliteRencontre*& Instance() {
  static TFicheAffIndisponibiliteRencontre* f = nullptr;
  return f;
}

}  // namespace

TFicheAffIndisponibiliteRencontre::TFicheAffIndisponibiliteRencontre() {
  setObjectName(QStringLiteral("FicheAffIndisponibiliteRencontre"));
  PanelIndispoRencontre = new QWidget(this);
  PanelIndispoRencontre->setObjectName(QStringLiteral("PanelIndispoRencontre"));
  DefinirPanneauPrincipal(PanelIndispoRencontre);
  // Lent to a guardian's tab, the panel is sized by that tab's layout, which
  // never resizes this form: its own resizing lays it out.
  PanelIndispoRencontre->installEventFilter(this);
  QWidget* p = PanelIndispoRencontre;
  PanelTitreGrille = new TXeSkinPanelTitre(p);
  PanelTitreGrille->setObjectName(QStringLiteral("PanelTitreGrille"));
  PanelTitreGrille->SetTypeTitre(TT_Principal);
  PanelTitreGrille->SetBoutonFermer(false);
  LabelMessage = new QLabel(p);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setWordWrap(true);
  GBDureeInterRencontres = new QGroupBox(p);
  GBDureeInterRencontres->setObjectName(QStringLiteral("GBDureeInterRencontres"));
  std::string titre = " ";
  titre += Traduire("FicAffGrilleIndisponibiliteRencontreInterRencontres");
  titre += ' ';
  GBDureeInterRencontres->setTitle(VersQString(titre));
  auto libelle = [this](const char* nom, const char* cle) {
    auto* l = new QLabel(VersQString(Traduire(cle)), GBDureeInterRencontres);
    l->setObjectName(QLatin1String(nom));
    return l;
  };
  LabelCommentaireInterRencontres =
      libelle("LabelCommentaireInterRencontres", "FicAffGrilleIndisponibiliteRencontreLapsDeTemps");
  LabelProfesseurs =
      libelle("LabelProfesseurs", "FicAffGrilleIndisponibiliteRencontrePourLesprofesseurs");
  LabelResponsables =
      libelle("LabelResponsables", "FicAffGrilleIndisponibiliteRencontrePourLesResponsables");
  auto combo = [this](const char* nom, int tag) {
    auto* c = new QComboBox(GBDureeInterRencontres);
    c->setObjectName(QLatin1String(nom));
    c->addItem(VersQString(Traduire("FicAffGrilleIndisponibiliteRencontreAucune")));
    // The position in the list is the number of minutes, from 0 for none to 10, so the index is
    // stored and read back without conversion.
    for (int i = 1; i <= 10; ++i) {
      std::string t = std::to_string(i);
      t += ' ';
      t += Traduire("FicAffGrilleIndisponibiliteRencontreMn");
      c->addItem(VersQString(t));
    }
    // The tag tells the handler which length changed, 0 for the teachers and 1 for the guardians.
    // Since activated ignores changes made by code, Actualiser can set the index without writing
    // it back.
    connect(c, qOverload<int>(&QComboBox::activated), this,
            [this, tag](int index) { ComboDureeInterRencontresChange(tag, index); });
    return c;
  };
  ComboDureeInterRencontreProfesseurs = combo("ComboDureeInterRencontreProfesseurs", 0);
  ComboDureeInterRencontreResponsables = combo("ComboDureeInterRencontreResponsables", 1);
  GrilleDisponibilite = new TXeCustomGrille(p);
  GrilleDisponibilite->setObjectName(QStringLiteral("GrilleDisponibilite"));
  // Twelve rows of five minutes make an hour, and three cells to a line make the quarter that the
  // separators mark.
  GrilleDisponibilite->SetRowCount(12);
  GrilleDisponibilite->SetVisibleRow(12);
  GrilleDisponibilite->SetCellulesParLigne(3);
  GrilleDisponibilite->OnDrawCell = [this](TCustomGrille& g, int x, int y, const QRect& r) {
    DessinerCellule(g, x, y, r);
  };
  GrilleDisponibilite->SurRequeteSeparateurGrille = [](TCustomGrille& g, int sens,
                                                       TListCoord cellule) {
    // Hours apart in full lines; a quarter of an hour in full, the other
    // five minutes in half lines.
    if (sens == 0) return 0;
    // Rows 0, 3, 6 and 9 answer 0 and the others 1. Taking at least 1 as divisor avoids a modulo
    // by zero.
    return cellule.Y % std::max(1, g.CellulesParLigne()) == 0 ? 0 : 1;
  };
  GrilleDisponibilite->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton b,
                                                   Qt::KeyboardModifiers, int, int, TListCoord c) {
    // Dropped first, so a press refused by one of the tests below cannot leave an earlier drag
    // running.
    enSaisie_ = false;
    if (WinFichier::EnConsultation() || b != Qt::LeftButton || c.X < 0 || c.Y < 0) return;
    const TSessionRencontre* s = RSR::Unite().Vue().Si(RSR::SessionRencontreCourante());
    if (!s) return;
    minuteAncre_ = minuteCourante_ = MinuteGrille(c.X, c.Y);
    const std::int32_t m = MinuteJournee(minuteAncre_);
    // A drag cannot start outside the session's hours, even though the grid shows whole hours and
    // so has cells before its start or after its end.
    if (m < s->DebutSession || m >= s->DebutSession + s->Duree) return;
    const std::uint32_t w = masque_.empty() ? 0 : masque_[static_cast<std::size_t>(m)];
    // The pressed cell sets the direction of the whole drag: if it is already closed, the span
    // will be opened, otherwise closed. The session's own closures are read in bit 0x40000000,
    // those of people in bit 0x20000000.
    rendreDisponible_ = genre_ == GenreSession ? (w & 0x40000000u) != 0 : (w & 0x20000000u) != 0;
    enSaisie_ = true;
    GrilleDisponibilite->PanneauCellules()->update();
  };
  GrilleDisponibilite->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton,
                                                   Qt::KeyboardModifiers, int, int, TListCoord c) {
    if (!enSaisie_ || c.X < 0 || c.Y < 0) return;
    minuteCourante_ = MinuteGrille(c.X, c.Y);
    GrilleDisponibilite->PanneauCellules()->update();
  };
  GrilleDisponibilite->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton,
                                                 Qt::KeyboardModifiers, int, int, TListCoord c) {
    if (!enSaisie_) return;
    enSaisie_ = false;
    // Released outside the cells, the drag ends at the last minute the mouse move recorded.
    if (c.X >= 0 && c.Y >= 0) minuteCourante_ = MinuteGrille(c.X, c.Y);
    Peindre(minuteAncre_, minuteCourante_);
  };
  RemplacerInstance(Instance());
}

TFicheAffIndisponibiliteRencontre::~TFicheAffIndisponibiliteRencontre() {
  // A form already replaced by a newer one must not clear the newer one's registration.
  if (Instance() == this) Instance() = nullptr;
}

// Rounds the session's start down to the hour, because the first column is a whole hour. A start
// at 17:30 is minute 1050, rounded to 1020, so grid minute 30 is day minute 1050. Without a
// session the base is 0.
std::int32_t TFicheAffIndisponibiliteRencontre::MinuteJournee(std::int32_t minuteGrille) const {
  const TSessionRencontre* s = RSR::Unite().Vue().Si(RSR::SessionRencontreCourante());
  return (s ? s->DebutSession / 60 * 60 : 0) + minuteGrille;
}

// The current list decides what is shown: list 4 the guardians, list 2 the teachers, any other the
// session's pauses. The kind must be set before Actualiser, which depends on it throughout.
void TFicheAffIndisponibiliteRencontre::Entrer() {
  const std::uint8_t liste = WinAffichage::GenreListeCourante();
  genre_ = liste == 4 ? GenreResponsable : liste == 2 ? GenreProfesseur : GenreSession;
  Actualiser(0);
}

// With no element left, Peindre returns at once, so nothing can be written after the display is
// left.
void TFicheAffIndisponibiliteRencontre::Sortir() { elements_.clear(); }

// Ends in one of two states: elements to show, with title, mask and grid, or none, with a message
// saying why. A missing session is tested first, and its message stops the gathering of elements.
void TFicheAffIndisponibiliteRencontre::Actualiser(std::int32_t) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  elements_.clear();
  std::uint32_t eleves = 0;
  std::string message = Aff::TexteAucuneSessionRencontre();
  if (message.empty()) {
    if (genre_ == GenreSession) {
      elements_.push_back(session);
    } else {
      const TypeInfosListe& infos = WinAffichage::InfosListe(genre_ == GenreProfesseur ? 2 : 4);
      for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
        std::uint32_t numero = infos.Selection.Valeur(i), g = 0;
        // The conversion writes the resource's number over the list's own, and an entry it refuses
        // is skipped. A list without a conversion gives its numbers as they are.
        if (infos.ElementVersRessource && !infos.ElementVersRessource(numero, numero, g)) continue;
        if (genre_ == GenreProfesseur) {
          elements_.push_back(numero);
          continue;
        }
        // Counted even if no guardian is found, so that the message below can tell students
        // without guardians from an empty selection.
        ++eleves;
        // Two selected siblings can have the same guardian, who must appear once: the count in the
        // title and the painting both work from this list.
        for (const std::uint32_t r : ParentsMontres(numero, infos.Selection.Nombre == 1))
          if (std::find(elements_.begin(), elements_.end(), r) == elements_.end())
            elements_.push_back(r);
      }
      if (elements_.empty()) {
        if (genre_ == GenreProfesseur)
          message = Traduire("FicAffRencontreProfesseurSansSelecIndisp");
        else if (eleves > 0 && FicListeEleveRencontre::ExisteEleveSansResponsable())
          message = Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec1") + "\n" +
                    Traduire("FicAffOngletResponsableDesideratasRencontreSansSelec2");
        else
          message = Traduire("FicAffOngletResponsableDisponibiliteRencontreSansSelec3");
      }
    }
  }
  LabelMessage->setText(VersQString(message));
  const bool grille = !elements_.empty();
  LabelMessage->setVisible(!grille);
  PanelTitreGrille->setVisible(grille);
  GrilleDisponibilite->setVisible(grille);
  GBDureeInterRencontres->setVisible(grille && genre_ == GenreSession);
  if (grille) {
    // Dereferenced without a test. This relies on TexteAucuneSessionRencontre returning a text
    // whenever the session cannot be found, since elements_ is filled only when that text is
    // empty.
    const TSessionRencontre& s = *RSR::Unite().Vue().Si(session);
    PanelTitreGrille->SetCaption(Titre(s));
    masque_ = Aff::MasqueIndisponibilites(session, genre_, elements_);
    const std::int32_t heures = RSR::NombreDHeuresSessionRencontre(session);
    GrilleDisponibilite->SetColCount(heures);
    GrilleDisponibilite->SetVisibleCol(std::min(heures, 7));
    std::vector<std::string> colonnes, lignes;
    // Column titles are hours of the day given in minutes: for a start at 1050 the first is (0 +
    // 17) * 60 = 1020. Row titles run from 5 to 55, the first row being left blank.
    for (std::int32_t h = 0; h < heures; ++h)
      colonnes.push_back(Aff::TexteHeure((h + s.DebutSession / 60) * 60));
    for (int l = 0; l < 12; ++l) lignes.push_back(l == 0 ? " " : std::to_string(l * 5));
    GrilleDisponibilite->SetTitreColonnes(colonnes);
    GrilleDisponibilite->SetTitreLignes(lignes);
    // A stored length outside 0 to 10 shows as the nearest entry; the stored value is not changed
    // here.
    ComboDureeInterRencontreProfesseurs->setCurrentIndex(
        std::clamp(s.DureeInterRencontresProfesseurs, 0, 10));
    ComboDureeInterRencontreResponsables->setCurrentIndex(
        std::clamp(s.DureeInterRencontresResponsables, 0, 10));
    const bool modifiable = !WinFichier::EnConsultation();
    ComboDureeInterRencontreProfesseurs->setEnabled(modifiable);
    ComboDureeInterRencontreResponsables->setEnabled(modifiable);
  }
  // Laid out last, because the grid's top depends on whether the group of lengths has just been
  // shown or hidden.
  Disposer();
  GrilleDisponibilite->PanneauCellules()->update();
}

// Gives the guardians to show for one student, leaving out number 0, which stands for none. The
// choice of the tab counts only for a single student and when DisponibiliteEntree is set: 1 or 2
// keeps that guardian, possibly leaving an empty list, and any other value keeps both.
std::vector<std::uint32_t> TFicheAffIndisponibiliteRencontre::ParentsMontres(std::uint32_t eleve,
                                                                             bool seul) const {
  const std::uint32_t p1 = WinResponsable::NumeroResponsable1DeLEleve(eleve);
  const std::uint32_t p2 = WinResponsable::NumeroResponsable2DeLEleve(eleve);
  // Hosted in a guardian's tab, one student shows the guardian of the tab
  // (both when both are addressed together).
  const int choix = seul && FicAffOngletResponsableRencontre::DisponibiliteEntree
                        ? WinResponsable::GenreResponsablesRencontre
                        : 3;
  std::vector<std::uint32_t> v;
  if (choix == 1 || choix == 2) {
    const std::uint32_t r = choix == 1 ? p1 : p2;
    if (r != 0) v.push_back(r);
    return v;
  }
  for (const std::uint32_t r : {p1, p2})
    if (r != 0) v.push_back(r);
  return v;
}

// Names the session, the single person or the number of people concerned. One selected student
// with two guardians is a case of its own: both names are written out, joined by the linking
// words, rather than counted.
std::string TFicheAffIndisponibiliteRencontre::Titre(const TSessionRencontre& s) const {
  std::string titre;
  if (genre_ == GenreSession) {
    titre = s.Libelle.str();
    titre += " - ";
    titre += Traduire("FicAffGrilleIndisponibiliteRencontrePauses");
    return titre;
  }
  const auto n = static_cast<std::int32_t>(elements_.size());
  // Without a title of the display, the names alone.
  const bool seul = TitreAffichage().empty();
  // When the display has no title to combine with, one person gives the bare name and several give
  // a count and a word, such as "3 professeurs". The blank passed as name by the callers is then
  // not used.
  const auto avecTitre = [&](const std::string& nom, std::int32_t nombre, const std::string& mot) {
    if (!seul) return TitreAvecRessource(nom, nombre, mot);
    if (nombre <= 1) return nom;
    std::string t = std::to_string(nombre);
    t += ' ';
    t += mot;
    return t;
  };
  if (genre_ == GenreProfesseur) {
    if (n == 1)
      return avecTitre(WinProfesseur::LibelleProfesseur(elements_.front(), 2), 1, "");
    return avecTitre(" ", n, Traduire("WinConstProfesseursMin"));
  }
  // A full name without civility starts with its blank.
  auto complet = [](std::uint32_t r) {
    std::string t = WinResponsable::NomCompletResponsable(r);
    const auto d = t.find_first_not_of(' ');
    return d == std::string::npos ? std::string() : t.substr(d);
  };
  if (n == 1) return avecTitre(complet(elements_.front()), 1, "");
  if (WinAffichage::InfosListe(4).Selection.Nombre == 1) {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
      if (i > 0) {
        titre += ' ';
        titre += Traduire("FicAffGrilleIndisponibiliteRencontreEtDe");
        titre += ' ';
      }
      titre += complet(elements_[i]);
    }
    titre += " - ";
    titre += Traduire("FicAffGrilleIndisponibiliteRencontreIndisDe");
    return titre;
  }
  return avecTitre(" ", n, Traduire("WinConstResponsablesMin"));
}

// Writes the painted span for the elements shown, then reloads the mask, so the grid shows what
// was stored and not what was asked.
void TFicheAffIndisponibiliteRencontre::Peindre(std::int32_t ancre, std::int32_t courante) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (WinFichier::EnConsultation() || elements_.empty()) return;
  const std::int32_t m = MinuteJournee(ancre);
  // The direction is worked out again from the anchor by the same rule as on the press, so the
  // method does not depend on a mouse press having come before it. Without a usable mask word the
  // former direction stands.
  if (m >= 0 && m < 1440 && !masque_.empty()) {
    const std::uint32_t w = masque_[static_cast<std::size_t>(m)];
    rendreDisponible_ = genre_ == GenreSession ? (w & 0x40000000u) != 0 : (w & 0x20000000u) != 0;
  }
  // The last argument is the state to write: true closes the minutes, false opens them.
  Aff::PeindreIndisponibilites(session, genre_, elements_,
                               Aff::MinutesPeintes(session, ancre, courante), !rendreDisponible_);
  masque_ = Aff::MasqueIndisponibilites(session, genre_, elements_);
  GrilleDisponibilite->PanneauCellules()->update();
}

// The index is already the number of minutes. The refresh then sets both lists again from the
// session.
void TFicheAffIndisponibiliteRencontre::ComboDureeInterRencontresChange(int tag, int index) {
  Aff::ChangerDureeInterRencontres(RSR::SessionRencontreCourante(), tag == 0, index);
  Actualiser(0);
}

// Tests run from the strongest to the weakest: a cell outside the session is drawn in the button
// colour, a cell under the current drag shows the result to come, and the rest show the mask.
void TFicheAffIndisponibiliteRencontre::DessinerCellule(TCustomGrille& grille, int x, int y,
                                                        const QRect& r) {
  TCanevas& c = grille.Canvas();
  const TSessionRencontre* s = RSR::Unite().Vue().Si(RSR::SessionRencontreCourante());
  if (!s || masque_.empty()) return;
  const std::int32_t mg = MinuteGrille(x, y);
  const std::int32_t m = MinuteJournee(mg);
  if (m < s->DebutSession || m >= s->DebutSession + s->Duree || m >= 1440) {
    c.CouleurPinceau = clBtnFace;
    c.RemplirRect(r);
    return;
  }
  const std::uint32_t w = masque_[static_cast<std::size_t>(m)];
  if (enSaisie_) {
    // The drag covers a rectangle of cells and not a continuous stretch of time. From grid minute
    // 10 to 150 the hours are 0 to 2 and the rows 10 to 30, so minutes 10 to 30 of three hours are
    // previewed and minute 45 is not.
    const int h0 = std::min(minuteAncre_, minuteCourante_) / 60;
    const int h1 = std::max(minuteAncre_, minuteCourante_) / 60;
    const int bas = std::min(minuteAncre_ % 60, minuteCourante_ % 60);
    const int haut = std::max(minuteAncre_ % 60, minuteCourante_ % 60);
    if (mg / 60 >= h0 && mg / 60 <= h1 && mg % 60 >= bas && mg % 60 <= haut) {
      TColor couleur = rendreDisponible_ ? clGray : genre_ == GenreSession ? CouleurFermee : clRed;
      // Opening a minute for people does not lift the session's own closure, so the preview shows
      // the colour the cell will have afterwards instead of grey.
      if (genre_ != GenreSession && rendreDisponible_ && (w & 0x40000000u))
        couleur = CouleurFermeeAilleurs;
      c.CouleurPinceau = couleur;
      c.RemplirRect(r);
      return;
    }
  }
  // For people, bit 0x20000000 comes first: without it the cell shows the session's closure or
  // plain grey. With it, bit 0x10000000 chooses solid red, and its absence red hatching over grey.
  if (!(w & 0x20000000u)) {
    c.CouleurPinceau = (w & 0x40000000u)
                           ? (genre_ == GenreSession ? CouleurFermee : CouleurFermeeAilleurs)
                           : clGray;
    c.RemplirRect(r);
  } else if (w & 0x10000000u) {
    c.CouleurPinceau = clRed;
    c.RemplirRect(r);
  } else {
    c.CouleurPinceau = clGray;
    c.RemplirRect(r);
    c.Hachurer(r, 12, clRed, clGray);
  }
}

void TFicheAffIndisponibiliteRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZEM::resizeEvent(e);
  Disposer();
}

// The resize is noticed and not consumed: the base class still decides what becomes of the event.
bool TFicheAffIndisponibiliteRencontre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == PanelIndispoRencontre && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZEM::eventFilter(objet, e);
}

void TFicheAffIndisponibiliteRencontre::Disposer() {
  QWidget* p = PanelIndispoRencontre;
  const int largeur = p->width();
  int y = 0;
  PanelTitreGrille->setGeometry(0, 0, largeur, 22);
  LabelMessage->setGeometry(10, 30, std::max(0, largeur - 20), 60);
  y = 27;
  // Asks whether the group would show within the panel, not whether it is on screen now; the panel
  // itself may still be hidden when Actualiser runs the layout.
  if (GBDureeInterRencontres->isVisibleTo(p)) {
    GBDureeInterRencontres->setGeometry(10, y + 4, std::max(0, largeur - 20), 90);
    LabelCommentaireInterRencontres->setGeometry(10, 20, std::max(0, largeur - 40), 18);
    const int l1 = LabelProfesseurs->sizeHint().width();
    LabelProfesseurs->setGeometry(10, 48, l1, 22);
    ComboDureeInterRencontreProfesseurs->setGeometry(20 + l1, 46, 90, 24);
    // The first list is 90 wide and starts at 20 + l1, so the second label begins 10 pixels after
    // its end. Label widths are measured, since translated texts vary in length.
    const int x2 = 20 + l1 + 100;
    const int l2 = LabelResponsables->sizeHint().width();
    LabelResponsables->setGeometry(x2, 48, l2, 22);
    ComboDureeInterRencontreResponsables->setGeometry(x2 + l2 + 10, 46, 90, 24);
    y += 100;
  }
  // The grid takes the height left, from 27 without the group or 127 with it. The lower bound of 0
  // avoids a negative height in a panel too short.
  GrilleDisponibilite->setGeometry(0, y, largeur, std::max(0, p->height() - y));
}

std::int32_t TFicheAffIndisponibiliteRencontre::GetTailleNecessaire(const TypeTailleAffichage&) {
  return 520;
}

namespace FicAffGrilleIndisponibiliteRencontre {

// Registers the same form beside the sessions and the teachers, and for the guardians a tabbed
// host that creates it through the service below. The tab's code is compared as a string_view,
// because == on two char pointers would compare addresses.
void Initialiser() {
  Traduction::AjouterTextes(TextesIndisponibilites);
  // Beside the sessions list the session's pauses; beside the teachers
  // list the selected teachers'.
  for (const char* onglet : {"SESS", "PROF"})
    WinArborescenceZEM::EnregistrerFiche("RENC", onglet,
                                         std::string_view(onglet) == "SESS" ? "LISTE" : "INDISPO",
                                         {"TFicheAffIndisponibiliteRencontre",
                                          [] { return new TFicheAffIndisponibiliteRencontre; }});
  // Parents et élèves: the guardian tabs host the display for the parents
  // of the selected student.
  WinArborescenceZEM::EnregistrerFiche(
      "RENC", "PARELE", "INDISPO",
      {"TFicheAffichageOngletDisponibiliteResponsable", [] {
         return new TFicheAffichageOngletResponsable(TGenreOngletResponsable::Disponibilite);
       }});
  FicAffOngletResponsableRencontre::Services.CreerDisponibilite = [] {
    return static_cast<TFormAffichageZEM*>(new TFicheAffIndisponibiliteRencontre);
  };
  FicAffOngletResponsableRencontre::Services.ExisteEleveSansResponsable =
      &FicListeEleveRencontre::ExisteEleveSansResponsable;
}

// The services are emptied before the form is deleted, so the tabs can no longer create one or
// call the test for students. The destructor resets the instance, and deleting a null one does
// nothing.
void Finaliser() {
  FicAffOngletResponsableRencontre::Services.CreerDisponibilite = {};
  FicAffOngletResponsableRencontre::Services.ExisteEleveSansResponsable = {};
  delete Instance();
}

}  // namespace FicAffGrilleIndisponibiliteRencontre
}  // namespace zem
