/*
 * Lets the user define which meetings of the current session to extract, in a modal dialog that
 * keeps the criteria in one extraction object. Most controls write to that object as soon as they
 * are used; the state boxes and the minutes button go through a small record of states, from which
 * the controls are then shown again. The five resource lists are redrawn from the extraction's
 * summary after each change, so the summary and not the widgets holds the truth. Nothing is
 * applied until one of the three action buttons sets the mode and runs the extraction.
 */
#include "features/meetings/FicExtRencontre.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <string>

#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/VclForme.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclgrill.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/WinCommandesListes.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace X = WinExtRencontre;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicExtRencontreTitreFiche", "Définir une extraction de rencontres"},
    {"FicExtRencontreCaracteriques", "Durée des rencontres"},
    {"FicExtRencontreSouhaitProfesseur", "Souhait du professeur"},
    {"FicExtRencontreSouhaitResponsable", "Souhait des parents"},
    {"FicExtRencontreEtatDesRencontres", "État des rencontres"},
    {"FicExtRencontreVerrouillees", "verrouillées"},
    {"FicExtRencontrePlacees", "placées"},
    {"FicExtRencontreNonPlacees", "non placées"},
    {"FicExtRencontreEnEchec", "en échec"},
    {"FicExtRencontreOccupation", "Occupation"},
    {"FicExtRencontreChoisirMinutes", "Choisir des minutes"},
    {"FicExtRencontreRessources", "Matières et ressources"},
    {"FicExtRencontreAuMoinsRessource", "Au moins une des ressources"},
    {"FicExtRencontreToutesLesRessources", "Toutes les ressources"},
    {"FicExtRencontreExtraireListeCourante", "Extraire parmi les rencontres extraites"},
    {"FicExtRencontreExtraire", "Extraire"},
    {"FicExtRencontreAjouter", "Ajouter"},
    {"FicExtRencontreEnlever", "Enlever"},
    {"FicExtRencontreAnnuler", "Annuler"},
    {"FicExtRencontreToutes", "Toutes"},
    {"FicExtRencontreMinutes", "minutes"},
    {"FicExtRencontreTous", "Tous"},
    {"FicExtRencontreFacultatif", "Facultative"},
    {"FicExtRencontreSouhaite", "Souhaitée"},
    {"FicExtRencontreIndispensable", "Indispensable"},
    {"FicExtRencontreMatieres", "Matières"},
    {"FicExtRencontreMatiere", "Matières"},
    {"FicExtRencontreProfesseurs", "Professeurs"},
    {"FicExtRencontreEleves", "Élèves"},
    {"FicExtRencontreResponsables", "Parents"},
    {"FicExtRencontreSalles", "Salles"},
};

// Both tables are indexed by list number, 0 to 4. That number also serves as the kind of a summary
// element and as the case in LibelleRessource and RessourcesOffertes, so the order cannot be
// changed in one place alone.
const char* const TitresListes[5] = {"FicExtRencontreMatiere", "FicExtRencontreProfesseurs",
                                     "FicExtRencontreEleves", "FicExtRencontreResponsables",
                                     "FicExtRencontreSalles"};
const char* const TitresChoix[5] = {"FicExtRencontreMatieres", "FicExtRencontreProfesseurs",
                                    "FicExtRencontreEleves", "FicExtRencontreResponsables",
                                    "FicExtRencontreSalles"};

constexpr TColor CouleurChoisie = 0xC08040;

// The text of a record, used both in the lists and in the selection pop-up. For a subject, a
// student or a room, a number that finds no record gives an empty text.
std::string LibelleRessource(int liste, std::uint32_t n) {
  switch (liste) {
    case ResumeMatiere:
      // Code and name are joined, as in "MATH - Mathématiques".
      if (const TMatiere* m = WinMatiere::Unite().Vue().Si(n)) {
        std::string t = m->Code.str();
        t += " - ";
        t += m->Libelle.str();
        return t;
      }
      return {};
    case ResumeProfesseur: return WinProfesseur::LibelleProfesseur(n, 2);
    case ResumeEleve: {
      const TEleve* e = WinEleve::Unite().Vue().Si(n);
      if (!e) return {};
      std::string t = e->Nom.str();
      t += ' ';
      t += e->Prenom.str();
      const std::uint32_t c = WinRelationRessourceEleve::ClasseDeLEleve(n);
      // The class follows the name in parentheses, as in "(3A)", only when the student has a real
      // one; the default class is treated as none.
      if (c != 0 && c != WinClasse::NumeroClasseParDefaut())
        if (const TClasse* cl = WinClasse::Unite().Vue().Si(c)) {
          t += " (";
          t += cl->Nom.str();
          t += ')';
        }
      return t;
    }
    case ResumeResponsable: {
      std::string t = WinResponsable::NomCompletResponsable(n);
      // Leading spaces are cut from the full name; a name made only of spaces becomes empty.
      const auto d = t.find_first_not_of(' ');
      return d == std::string::npos ? std::string() : t.substr(d);
    }
    case ResumeSalle:
      if (const TSalle* s = WinSalle::Unite().Vue().Si(n)) return s->Nom.str();
      return {};
    default: return {};
  }
}

// The records a list offers: the table's, its default records left out.
std::vector<std::uint32_t> RessourcesOffertes(int liste) {
  std::vector<std::uint32_t> v;
  // Walks a table in the order of the given index and keeps the numbers not in sauf. Students and
  // parents pass an empty list, so all the records walked are kept.
  auto prendre = [&](TUniteTable& u, std::uint32_t index, std::vector<std::uint32_t> sauf) {
    u.Parcourir(index, [&] {
      const std::uint32_t n = u.NumeroCourant();
      if (std::find(sauf.begin(), sauf.end(), n) == sauf.end()) v.push_back(n);
      return false;
    });
  };
  switch (liste) {
    case ResumeMatiere:
      prendre(WinMatiere::Unite(), WinMatiere::IndexLibelleCode, {WinMatiere::NumeroMatiereParDefaut()});
      break;
    case ResumeProfesseur:
      // Teachers have two records to leave out: the default one and the one that stands for a
      // teacher not designated.
      prendre(WinProfesseur::Unite(), WinProfesseur::IndexNoms,
              {WinProfesseur::NumeroProfesseurParDefaut(), WinProfesseur::NumeroProfesseurNonDesigne()});
      break;
    case ResumeEleve: prendre(WinEleve::Unite(), WinEleve::IndexNomPrenomDate, {}); break;
    case ResumeResponsable: prendre(WinResponsable::Unite(), WinResponsable::IndexCle, {}); break;
    case ResumeSalle:
      prendre(WinSalle::Unite(), WinSalle::IndexNom, {WinSalle::NumeroSalleParDefaut()});
      break;
    default: break;
  }
  return v;
}

// A list that takes its item away with the Delete key.
class TListeRessourcesExtraction : public QListWidget {
 public:
  using QListWidget::QListWidget;
  std::function<void()> SurSuppression;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The key is consumed only when a handler is set; every other key keeps the list's usual
    // behaviour, such as moving with the arrows.
    if (e->key() == Qt::Key_Delete && SurSuppression) {
      SurSuppression();
      return;
    }
    QListWidget::keyPressEvent(e);
  }
};

}  // namespace

// Builds the dialog around a new extraction for the current session. The extraction and the
// session's hours come first, since the grid and the callbacks rely on them; the combos are filled
// and the resource lists drawn at the end, once every control they touch exists.
TFicheExtractionRencontres::TFicheExtractionRencontres(QWidget* owner) : TXeSkinFormArrondie(owner) {
  setObjectName(QStringLiteral("FicheExtractionRencontres"));
  SetXeSkinData(Habillage(1));
  SetCaption(Traduire("FicExtRencontreTitreFiche"));
  const std::uint32_t session = WinSessionRencontre::SessionRencontreCourante();
  extraction_ = std::make_unique<TExtractionRencontre>(session);
  TSessionRencontre s{};
  // The hours are taken only when the record could be copied; otherwise both members keep the
  // values they had.
  if (WinSessionRencontre::Unite().CopierArticle(session, &s)) {
    debutSession_ = s.DebutSession;
    dureeSession_ = s.Duree;
  }
  QWidget* c = Client();
  auto titre = [&](const char* cle, int x, int y, int l) {
    auto* t = new QLabel(VersQString(Traduire(cle)), c);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->setGeometry(x, y, l, 18);
    return t;
  };
  // Length and wishes.
  LabelDuree = titre("FicExtRencontreCaracteriques", 8, 6, 250);
  ComboBoxDuree = new QComboBox(c);
  ComboBoxDuree->setObjectName(QStringLiteral("ComboBoxDuree"));
  ComboBoxDuree->setGeometry(8, 26, 250, 24);
  titre("FicExtRencontreSouhaitProfesseur", 8, 56, 250);
  ComboBoxProfesseur = new QComboBox(c);
  ComboBoxProfesseur->setObjectName(QStringLiteral("ComboBoxProfesseur"));
  ComboBoxProfesseur->setGeometry(8, 76, 250, 24);
  titre("FicExtRencontreSouhaitResponsable", 8, 106, 250);
  ComboBoxResponsable = new QComboBox(c);
  ComboBoxResponsable->setObjectName(QStringLiteral("ComboBoxResponsable"));
  ComboBoxResponsable->setGeometry(8, 126, 250, 24);
  // States.
  titre("FicExtRencontreEtatDesRencontres", 8, 160, 250);
  // The order of these names is the box number passed to CheckBoxEtatClick, whose own array must
  // list the boxes in the same order.
  const char* cles[4] = {"FicExtRencontreVerrouillees", "FicExtRencontrePlacees",
                         "FicExtRencontreNonPlacees", "FicExtRencontreEnEchec"};
  const char* noms[4] = {"CheckBoxVerrouilles", "CheckBoxPlaces", "CheckBoxNonPlaces", "CheckBoxEchec"};
  std::array<TXeSkinCheckBox*, 4> cases{};
  for (int i = 0; i < 4; ++i) {
    cases[static_cast<std::size_t>(i)] = new TXeSkinCheckBox(c);
    auto* b = cases[static_cast<std::size_t>(i)];
    b->setObjectName(VersQString(noms[i]));
    b->SetCaption(Traduire(cles[i]));
    // Two boxes a row: box 3 goes to column 1, row 1, that is to x 133 and y 202.
    b->setGeometry(8 + (i % 2) * 125, 180 + (i / 2) * 22, 120, 20);
    b->OnClick = [this, i](TXeCustomCBRB&) { CheckBoxEtatClick(i); };
  }
  CheckBoxVerrouilles = cases[0];
  CheckBoxPlaces = cases[1];
  CheckBoxNonPlaces = cases[2];
  CheckBoxEchec = cases[3];
  // The minutes of the session.
  LabelPlaces = titre("FicExtRencontreOccupation", 8, 232, 120);
  BtnPlaces = new TXebsSkinButton(c);
  BtnPlaces->setObjectName(QStringLiteral("BtnPlaces"));
  BtnPlaces->SetCaption(Traduire("FicExtRencontreChoisirMinutes"));
  BtnPlaces->setCheckable(true);
  BtnPlaces->setGeometry(128, 228, 130, 24);
  QObject::connect(BtnPlaces, &QAbstractButton::clicked, this, [this] { BtnPlacesClick(); });
  CreerGrille();
  // Subjects and resources.
  titre("FicExtRencontreRessources", 276, 6, 300);
  // Each list gets a title, an add button and the Delete key, all bound to its number k, which is
  // captured by value because the loop variable is gone when the callbacks run.
  for (int k = 0; k < 5; ++k) {
    const int y = 26 + k * 78;
    auto* l = new QLabel(VersQString(Traduire(TitresListes[k])), c);
    l->setGeometry(276, y, 200, 18);
    auto* bouton = new TXebsSkinButton(c);
    bouton->setObjectName(QStringLiteral("BtnAjouterRessource%1").arg(k + 1));
    bouton->SetCaption("+");
    bouton->setGeometry(556, y, 22, 18);
    QObject::connect(bouton, &QAbstractButton::clicked, this, [this, k] { ChoisirRessources(k); });
    BtnAjouterRessource[static_cast<std::size_t>(k)] = bouton;
    auto* liste = new TListeRessourcesExtraction(c);
    liste->setObjectName(QStringLiteral("ListeRessources%1").arg(k + 1));
    liste->setGeometry(276, y + 20, 302, 54);
    liste->SurSuppression = [this, k] { RetirerRessourceSelectionnee(k); };
    // The subjects, list 0, take no mark; only a selection in one of the four resource lists sets
    // it.
    if (k > 0)
      QObject::connect(liste, &QListWidget::currentItemChanged, this,
                       [this, k](QListWidgetItem* item, QListWidgetItem*) {
                         // Refilling the lists also changes the current item. Without this test a
                         // redraw would overwrite the mark, and a cleared list would pass a null
                         // item.
                         if (enMiseAJour_ || item == nullptr) return;
                         elementMarque_ = TElementMarque{static_cast<std::uint8_t>(k),
                                                         item->data(Qt::UserRole).toUInt()};
                       });
    Listes[static_cast<std::size_t>(k)] = liste;
  }
  PanelNbRessources = new QWidget(c);
  PanelNbRessources->setObjectName(QStringLiteral("PanelNbRessources"));
  PanelNbRessources->setGeometry(276, 418, 302, 44);
  BtnRadioAuMoinsUneRessource = new TXeSkinRadioButton(PanelNbRessources);
  BtnRadioAuMoinsUneRessource->setObjectName(QStringLiteral("BtnRadioAuMoinsUneRessource"));
  BtnRadioAuMoinsUneRessource->SetCaption(Traduire("FicExtRencontreAuMoinsRessource"));
  BtnRadioAuMoinsUneRessource->setGeometry(0, 0, 300, 20);
  BtnRadioToutesLesRessources = new TXeSkinRadioButton(PanelNbRessources);
  BtnRadioToutesLesRessources->setObjectName(QStringLiteral("BtnRadioToutesLesRessources"));
  BtnRadioToutesLesRessources->SetCaption(Traduire("FicExtRencontreToutesLesRessources"));
  BtnRadioToutesLesRessources->setGeometry(0, 22, 300, 20);
  // Sets the extraction and both radio buttons together, without notification so that neither
  // OnClick runs again. It captures only this, so the copies kept in the two OnClick outlive the
  // constructor.
  auto choisirToutes = [this](bool toutes) {
    extraction_->DefinirToutesRessources(toutes);
    BtnRadioToutesLesRessources->SetCheckedSansNotification(toutes);
    BtnRadioAuMoinsUneRessource->SetCheckedSansNotification(!toutes);
  };
  BtnRadioAuMoinsUneRessource->OnClick = [choisirToutes](TXeCustomCBRB&) { choisirToutes(false); };
  BtnRadioToutesLesRessources->OnClick = [choisirToutes](TXeCustomCBRB&) { choisirToutes(true); };
  // Shows the extraction's initial setting through the same path as a click.
  choisirToutes(extraction_->ToutesRessources);
  CheckBoxDepuisListeRencontre = new TXeSkinCheckBox(c);
  CheckBoxDepuisListeRencontre->setObjectName(QStringLiteral("CheckBoxDepuisListeRencontre"));
  CheckBoxDepuisListeRencontre->SetCaption(Traduire("FicExtRencontreExtraireListeCourante"));
  CheckBoxDepuisListeRencontre->setGeometry(8, 474, 300, 20);
  CheckBoxDepuisListeRencontre->OnClick = [this](TXeCustomCBRB& b) {
    extraction_->DefinirDepuisListe(b.Checked());
  };
  // The actions.
  const char* actions[4] = {"FicExtRencontreExtraire", "FicExtRencontreAjouter",
                            "FicExtRencontreEnlever", "FicExtRencontreAnnuler"};
  const char* nomsActions[4] = {"BtnExtraire", "BtnAjouter", "BtnEnlever", "BtnAnnuler"};
  std::array<TXebsSkinButton*, 4> boutons{};
  // The position t is the tag given to BtnExtraireClick: 0, 1 and 2 are passed on as the
  // extraction's mode and 3 cancels, so this order is part of the behaviour.
  for (int t = 0; t < 4; ++t) {
    auto* b = new TXebsSkinButton(c);
    b->setObjectName(VersQString(nomsActions[t]));
    b->SetCaption(Traduire(actions[t]));
    b->setGeometry(196 + t * 96, 500, 90, 24);
    QObject::connect(b, &QAbstractButton::clicked, this, [this, t] { BtnExtraireClick(t); });
    boutons[static_cast<std::size_t>(t)] = b;
  }
  BtnExtraire = boutons[0];
  BtnAjouter = boutons[1];
  BtnEnlever = boutons[2];
  BtnAnnuler = boutons[3];
  RemplirCombos();
  extraction_->ViderOccupation();
  MettreAJourRessources();
  SetClientSize(586, 532);
}

TFicheExtractionRencontres::~TFicheExtractionRencontres() = default;

// The items are added before the signals are connected, because adding the first one moves the
// index from -1 to 0 and would otherwise count as a choice.
void TFicheExtractionRencontres::RemplirCombos() {
  ComboBoxDuree->addItem(VersQString(Traduire("FicExtRencontreToutes")));
  // Row 0 is every length and row i is i + 2 minutes: row 1 is 3 and row 28 is 30. ChoisirDuree
  // receives the row, not the minutes.
  for (int m = 3; m <= 30; ++m) {
    std::string t = std::to_string(m);
    t += ' ';
    t += Traduire("FicExtRencontreMinutes");
    ComboBoxDuree->addItem(VersQString(t));
  }
  for (QComboBox* b : {ComboBoxProfesseur, ComboBoxResponsable})
    for (const char* cle : {"FicExtRencontreTous", "FicExtRencontreFacultatif", "FicExtRencontreSouhaite",
                            "FicExtRencontreIndispensable"})
      b->addItem(VersQString(Traduire(cle)));
  QObject::connect(ComboBoxDuree, &QComboBox::currentIndexChanged, this,
                   [this](int i) { X::ChoisirDuree(*extraction_, i); });
  QObject::connect(ComboBoxProfesseur, &QComboBox::currentIndexChanged, this,
                   [this](int i) { X::ChoisirVoeuProfesseur(*extraction_, i); });
  QObject::connect(ComboBoxResponsable, &QComboBox::currentIndexChanged, this,
                   [this](int i) { X::ChoisirVoeuResponsable(*extraction_, i); });
}

// Builds the grid of minutes: a column for each hour, a row for each minute of the hour. It needs
// the session's start and length, which the constructor reads beforehand.
void TFicheExtractionRencontres::CreerGrille() {
  auto* g = new TCustomGrille(Client());
  g->setObjectName(QStringLiteral("GrilleExtractionRencontre"));
  GrilleExtractionRencontre = g;
  // Counts the clock hours the session touches, rounding up. From 8:30 for 120 minutes: (30 + 120
  // + 59) / 60 gives 3 columns, for 8, 9 and 10 o'clock. At least 3 columns are made even for a
  // shorter session.
  const int heures = std::max(1, (debutSession_ % 60 + dureeSession_ + 59) / 60);
  g->SetColCount(std::max(3, heures));
  g->SetRowCount(60);
  g->SetVisibleCol(std::min(4, std::max(3, heures)));
  g->SetVisibleRow(30);
  g->SetCellulesParLigne(15);
  g->SetEpaisseurTitreColonnes(22);
  g->SetEpaisseurTitreLignes(45);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  g->SetGrilleColor(clGray);
  std::vector<std::string> colonnes, lignes;
  for (int h = 0; h < g->ColCount(); ++h)
    colonnes.push_back(WinAffSessionRencontre::TexteHeure(((debutSession_ / 60 + h) % 24) * 60));
  // Only every fifth minute is labelled, from 5 to 55; the other rows get a space.
  for (int l = 0; l < 60; ++l) lignes.push_back(l % 5 == 0 && l > 0 ? std::to_string(l) : " ");
  g->SetTitreColonnes(colonnes);
  g->SetTitreLignes(lignes);
  g->OnDrawCell = [this](TCustomGrille& gr, int x, int y, const QRect& r) {
    TCanevas& cv = gr.Canvas();
    // The colour is asked of the extraction at each drawing, so a change of minutes needs only a
    // repaint, with no state kept in the grid.
    cv.CouleurPinceau = extraction_->MinuteEstChoisie(MinuteDeLaCellule(x, y)) ? CouleurChoisie
                                                                                : gr.GrilleColor();
    cv.RemplirRect(r);
  };
  g->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                 TListCoord cell) { GrilleMouseDown(cell.X, cell.Y); };
  g->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                                 TListCoord cell) { GrilleMouseMove(cell.X, cell.Y); };
  g->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, int, int,
                               TListCoord) { GrilleMouseUp(); };
  g->setGeometry(8, 256, 258, 210);
}

// Minutes counted from midnight. Column 0 starts at the full hour before the session: with a start
// at 8:30 (510) the base is 480, and cell (1, 15) is 555, that is 9:15.
std::int32_t TFicheExtractionRencontres::MinuteDeLaCellule(int c, int r) const {
  return (debutSession_ / 60) * 60 + c * 60 + r;
}

void TFicheExtractionRencontres::GrilleMouseDown(int c, int r) {
  // Minutes can be marked only while the minutes button is down. Negative coordinates stand for no
  // cell.
  if (!BtnPlaces->isChecked() || c < 0 || r < 0) return;
  const std::int32_t m = c * 60 + r;
  const std::int32_t d = debutSession_ % 60;
  if (m < d || m > d + dureeSession_) return;
  enSelection_ = true;
  colonneDebut_ = c;
  ligneDebut_ = r;
  // The first cell decides for the whole drag: starting on a minute not yet chosen selects,
  // starting on a chosen one clears. It must be read before MarquerRectangle changes that cell.
  modeSelection_ = !extraction_->MinuteEstChoisie(MinuteDeLaCellule(c, r));
  MarquerRectangle(c, r);
}

void TFicheExtractionRencontres::GrilleMouseMove(int c, int r) {
  // The column or row may be negative when the pointer leaves the cells during a drag; the last
  // rectangle then stays.
  if (enSelection_ && c >= 0 && r >= 0) MarquerRectangle(c, r);
}

void TFicheExtractionRencontres::GrilleMouseUp() { enSelection_ = false; }

// Applies the mode of the drag to the rectangle between the starting cell and the given one, in
// whichever direction the mouse went. The rows are minutes, so a rectangle over two columns takes
// the same minutes in both hours and not a continuous stretch of time.
void TFicheExtractionRencontres::MarquerRectangle(int c, int r) {
  for (int x = std::min(c, colonneDebut_); x <= std::max(c, colonneDebut_); ++x)
    for (int y = std::min(r, ligneDebut_); y <= std::max(r, ligneDebut_); ++y) {
      const std::int32_t m = MinuteDeLaCellule(x, y);
      // Only the session's minutes.
      if (m >= debutSession_ && m < debutSession_ + dureeSession_)
        extraction_->ChoisirMinute(m, modeSelection_);
    }
  // One repaint of the cells after the whole rectangle, not one for each minute.
  GrilleExtractionRencontre->PanneauCellules()->update();
}

// Brings the controls and the extraction in line with the states record. The state handlers end
// here, as changing one state may have changed others.
void TFicheExtractionRencontres::MontrerCases() {
  CheckBoxVerrouilles->SetCheckedSansNotification(cases_.Verrouilles);
  CheckBoxPlaces->SetCheckedSansNotification(cases_.Places);
  CheckBoxNonPlaces->SetCheckedSansNotification(cases_.NonPlaces);
  CheckBoxEchec->SetCheckedSansNotification(cases_.Echec);
  // setChecked does not emit clicked, so BtnPlacesClick is not run again; the boxes get the same
  // effect from their call without notification.
  BtnPlaces->setChecked(cases_.BoutonPlaces);
  GrilleExtractionRencontre->setCursor(cases_.BoutonPlaces ? Qt::CrossCursor : Qt::ArrowCursor);
  // A request to be served once: the chosen minutes are emptied and the flag is lowered, or the
  // next click on a state would empty them again.
  if (cases_.OccupationVidee) {
    extraction_->ViderOccupation();
    cases_.OccupationVidee = false;
    GrilleExtractionRencontre->PanneauCellules()->update();
  }
  X::AppliquerCasesEtats(cases_, *extraction_);
}

void TFicheExtractionRencontres::CheckBoxEtatClick(int caseEtat) {
  const TXeSkinCheckBox* b[4] = {CheckBoxVerrouilles, CheckBoxPlaces, CheckBoxNonPlaces, CheckBoxEchec};
  // The rules between the states are applied to cases_, not to the widgets; MontrerCases then
  // shows the outcome.
  X::CocherCaseEtat(cases_, caseEtat, b[caseEtat]->Checked());
  MontrerCases();
}

void TFicheExtractionRencontres::BtnPlacesClick() {
  // Qt has already toggled the checkable button when clicked arrives, so isChecked gives the new
  // state.
  X::BasculerBoutonPlaces(cases_, BtnPlaces->isChecked());
  MontrerCases();
}

void TFicheExtractionRencontres::ChoisirRessources(int liste) {
  // The list's records in the program's selection pop-up, several chosen.
  namespace AR = WinAffRessource;
  const std::vector<std::uint32_t> offertes = RessourcesOffertes(liste);
  // Nothing opens when there is no record to offer or when the pop-up's service has not been
  // provided.
  if (offertes.empty() || !AR::ServicesModification.ChoisirPlusieurs) return;
  AR::TChoixParametre choix;
  choix.Titre = Traduire(TitresChoix[liste]);
  choix.TexteAnnuler = Traduire("FicExtRencontreAnnuler");
  choix.Colonnes = {{"1", 120}};
  choix.NombreLignes = static_cast<std::uint32_t>(offertes.size());
  // Captures local variables by reference, which holds because the pop-up is called and answers
  // before this method returns. Rows asked for here count from 0.
  choix.Texte = [&](std::uint32_t ligne, std::size_t) {
    return ligne < offertes.size() ? LibelleRessource(liste, offertes[ligne]) : std::string();
  };
  std::vector<std::uint32_t> choisies;
  for (const std::uint32_t ligne : AR::ServicesModification.ChoisirPlusieurs(choix))
    if (ligne >= 1 && ligne <= offertes.size()) choisies.push_back(offertes[ligne - 1]);
  if (!choisies.empty()) AjouterRessources(liste, choisies);
}

// Adds the chosen records to the summary under the list's kind, then redraws. A record already
// there under that kind is not added twice; the kind is compared too, since numbers from different
// tables may be equal.
void TFicheExtractionRencontres::AjouterRessources(int liste, const std::vector<std::uint32_t>& ressources) {
  const auto genre = static_cast<std::uint8_t>(liste);
  for (const std::uint32_t n : ressources) {
    // The marked record is not added: choosing it again only takes its mark away.
    if (elementMarque_ == TElementMarque{genre, n}) {
      elementMarque_.reset();
      continue;
    }
    const bool present = std::any_of(
        extraction_->Ressources.Elements.begin(), extraction_->Ressources.Elements.end(),
        [&](const TElementResume& e) { return e.Genre == genre && e.Element == n; });
    if (!present) WinRbRct::AjouterAuResume(n, 1, extraction_->Ressources, genre);
  }
  MettreAJourRessources();
}

void TFicheExtractionRencontres::RetirerRessourceSelectionnee(int liste) {
  QListWidget* l = Listes[static_cast<std::size_t>(liste)];
  const QListWidgetItem* item = l->currentItem();
  if (!item) return;
  WinRbRct::RetirerDuResume(item->data(Qt::UserRole).toUInt(), 1, extraction_->Ressources,
                            static_cast<std::uint8_t>(liste));
  // The mark may designate the element just removed, so it is dropped before the lists are
  // redrawn.
  elementMarque_.reset();
  MettreAJourRessources();
}

// Redraws the five lists from the summary, then sets whether the choice between one and all of the
// resources is open. To be called after each change to the summary.
void TFicheExtractionRencontres::MettreAJourRessources() {
  enMiseAJour_ = true;
  for (int k = 0; k < 5; ++k) {
    QListWidget* l = Listes[static_cast<std::size_t>(k)];
    l->clear();
    for (const TElementResume& e : extraction_->Ressources.Elements) {
      // Elements numbered 0 are not shown, and each list takes only its own kind.
      if (e.Element == 0 || e.Genre != k) continue;
      auto* item = new QListWidgetItem(VersQString(LibelleRessource(k, e.Element)), l);
      // The record number travels with the row; the removal and the mark read it from there, so
      // the text shown can change freely.
      item->setData(Qt::UserRole, QVariant::fromValue(e.Element));
      // Clearing lost the current row, so the marked element is selected again; enMiseAJour_ is
      // still up and the mark stays unchanged.
      if (elementMarque_ == TElementMarque{static_cast<std::uint8_t>(k), e.Element})
        l->setCurrentItem(item);
    }
  }
  enMiseAJour_ = false;
  const X::TChoixRessources choix = X::ChoixRessources(extraction_->Ressources);
  // A forced choice is written to the extraction as well as shown, or an earlier "all the
  // resources" would remain in force behind the disabled buttons.
  if (choix.Force) {
    BtnRadioAuMoinsUneRessource->SetCheckedSansNotification(true);
    BtnRadioToutesLesRessources->SetCheckedSansNotification(false);
    extraction_->DefinirToutesRessources(false);
  }
  const bool actif = !choix.Force && choix.Offert;
  PanelNbRessources->setEnabled(actif);
  BtnRadioAuMoinsUneRessource->setEnabled(actif);
  BtnRadioToutesLesRessources->setEnabled(actif);
}

// Cancelling leaves before the extraction is touched. Otherwise the mode must be set before
// Appliquer, which carries the extraction out, and the dialog closes afterwards with mrOk.
void TFicheExtractionRencontres::BtnExtraireClick(int tag) {
  if (tag == 3) {
    SetModalResult(mrCancel);
    return;
  }
  extraction_->DefinirMode(static_cast<std::uint8_t>(tag));
  extraction_->Appliquer();
  SetModalResult(mrOk);
}

namespace FicExtRencontre {

// With no current session there is nothing to extract from, and no dialog opens. True means the
// extraction has already been applied, as the button does it before the dialog closes.
bool DefinirExtractionRencontres() {
  if (WinSessionRencontre::SessionRencontreCourante() == 0) return false;
  TFicheExtractionRencontres f(FenetreDeRattachement());
  return f.ShowModal() == mrOk;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Binds the dialog to the menus' extraction operation. The operation's argument and the dialog's
  // result are both ignored.
  WinCommandesMenus::DefinirOperation(WinCommandesListes::OperationExtractionRencontres,
                                      [](std::int32_t) { DefinirExtractionRencontres(); });
}

}  // namespace FicExtRencontre
}  // namespace zem
