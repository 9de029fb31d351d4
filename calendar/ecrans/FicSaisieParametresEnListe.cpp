#include "calendar/ecrans/FicSaisieParametresEnListe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <charconv>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPonderation.h"
#include "ui/skin/XebsSkinColorDialog.h"
#include "ui/store/ControlesFiches.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace FicSaisieParametresEnListe {
namespace {

const Traduction::TTexte TextesFicSaisieParametresEnListe[] = {
    {"WinEtatAlternances", "Alternances"},
    {"FicParamGenerauxStrNbSemaines", "Nombre de semaines du cycle d'alternance :"},
    {"FicParamGenerauxLeNombreSemainesSup0",
     "Le nombre de semaines du cycle d'alternance va de 1 à 52."},
    {"FicParamGenerauxActualisationDesNumerateurs",
     "Les numérateurs des alternances ont été mis à jour pour ce nombre de semaines."},
    {"WinEtatPagePonderation", "Pondérations"},
    {"WinEtatPageDiscipline", "Disciplines"},
    {"WinEtatPageNiveau", "Niveaux"},
    {"WinEtatPageModalite", "Modalités"},
    {"WinEtatPageAbsence", "Motifs d'absence"},
    {"WinEtatLibelleCours", "Libellés des cours"},
    {"FicParametreFamillesMatieres", "Matières"},
    {"FicParametreFamillesProfesseurs", "Professeurs"},
    {"FicParametreFamillesEleves", "Élèves"},
    {"FicSaisieParametresEnListeCreer", "Créer"},
    {"FicSaisieParametresEnListeSupprimer", "Supprimer"},
    {"FicParamGenerauxSupprimerDisciplines",
     "Voulez-vous supprimer les disciplines qui ne sont utilisées par aucun cours ni aucune "
     "ressource ?"},
    {"FicPrAppSupprimerLesDisciplinesInutilisees", "Supprimer les disciplines inutilisées ("},
    {"FicPrAppenrouge", " en rouge)"},
};

}  // namespace

std::uint32_t NombreDisciplinesInutilisees() { return WinPrApp::NombreDisciplinesInutilisees(); }
const TGenreListe* GenreDeListe(std::int32_t genre) { return WinPrApp::GenreDeListe(genre); }
bool LirePonderation(const std::string& texte, std::int32_t& milliemes) {
  return WinPrApp::LirePonderation(texte, milliemes);
}
std::string TextePonderation(std::int32_t milliemes) { return WinPrApp::TextePonderation(milliemes); }
std::uint32_t NumerateurPourCycle(std::string_view code, std::uint32_t ancien, std::uint32_t n) {
  return WinPrApp::NumerateurPourCycle(code, ancien, n);
}
void RecalculerNumerateurs() { WinPrApp::RecalculerNumerateurs(); }

}  // namespace FicSaisieParametresEnListe

namespace L = FicSaisieParametresEnListe;

namespace {

// The list of a page: a text typed over it goes to the row its kind's own
// search gives, when the kind has one (the letters typed in a short while
// make one text); otherwise to the first row that begins with it.
class TListeParametres : public QTableWidget {
 public:
  TListeParametres(QWidget* parent, std::int32_t genre) : QTableWidget(parent), genre_(genre) {}

  void keyboardSearch(const QString& texte) override {
    const L::TGenreListe* g = L::GenreDeListe(genre_);
    if (!g || !g->Chercher) {
      QTableWidget::keyboardSearch(texte);
      return;
    }
    if (!frappe_.isValid() || frappe_.elapsed() > QApplication::keyboardInputInterval())
      tape_.clear();
    frappe_.start();
    tape_ += texte;
    const int ligne = g->Chercher(DepuisQString(tape_));
    if (ligne >= 0 && ligne < rowCount()) setCurrentCell(ligne, 0);
  }

 private:
  std::int32_t genre_;
  QString tape_;
  QElapsedTimer frappe_;
};

// Opens an editor only on a cell the page lets the user enter.
class TDelegueParametres : public QStyledItemDelegate {
 public:
  explicit TDelegueParametres(TFicheSaisieParametresEnListe* page)
      : QStyledItemDelegate(page->ListePreferences), page_(page) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (!page_->EntrerCellule(index.row(), index.column(), false)) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 private:
  TFicheSaisieParametresEnListe* page_;
};

// The title of a colour column: a painter's palette with three dabs.
QIcon IconePalette() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(QColor(0x80, 0x60, 0x30));
  d.setBrush(QColor(0xE8, 0xC8, 0x90));
  d.drawEllipse(QRectF(1, 2, 14, 12));
  d.setPen(Qt::NoPen);
  const QColor dabs[] = {Qt::red, QColor(0x20, 0x60, 0xE0), QColor(0x20, 0xA0, 0x30)};
  const QPointF ou[] = {{5, 6}, {10, 5}, {9, 10}};
  for (int i = 0; i < 3; ++i) {
    d.setBrush(dabs[i]);
    d.drawEllipse(ou[i], 1.8, 1.8);
  }
  return QIcon(p);
}

}  // namespace
using Traduction::Traduire;

TFicheSaisieParametresEnListe::TFicheSaisieParametresEnListe(QWidget* owner, std::int32_t genre)
    : TXeSkinFrame(owner), genre_(genre) {
  setObjectName(QStringLiteral("FicheSaisieParametresEnListe"));
  if (genre_ < 0 && FicParametre::FicheParametresPrincipale &&
      FicParametre::FicheParametresPrincipale->OngletCourant())
    genre_ = FicParametre::FicheParametresPrincipale->OngletCourant()->GenreListe;
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  TitreListePreferences =
      ControlesFiches::Label(this, "TitreListePreferences", g ? Traduire(g->CleTitre) : "",
                             QRect(10, 6, 400, 22));
  QFont gras = TitreListePreferences->font();
  gras.setBold(true);
  TitreListePreferences->setFont(gras);
  ListePreferences = new TListeParametres(this, genre_);
  ListePreferences->setObjectName(QStringLiteral("ListePreferences"));
  // The families' lists leave room at their right for their sub-families.
  const bool famille = genre_ == 6 || genre_ == 16 || genre_ == 17;
  // The sites' list shares its page with the journeys between them.
  const bool etroite = famille || genre_ == L::GenreSousFamilles || genre_ == WinPrApp::GenreSites;
  int largeurColonnes = 20;
  if (g)
    for (const L::TColonneListe& c : g->Colonnes) largeurColonnes += c.Largeur;
  const int largeurListe = etroite ? 300 : std::max(480, largeurColonnes);
  ListePreferences->setGeometry(10, 32, largeurListe, 360);
  ListePreferences->verticalHeader()->setVisible(false);
  ListePreferences->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListePreferences->setSelectionMode(QAbstractItemView::SingleSelection);
  // The disciplines' list leaves room under it for its second button; the
  // sites' list, for the settings of the changes of site above it.
  const int hauteurListe = genre_ == 2 ? 328 : genre_ == WinPrApp::GenreSites ? 200 : 360;
  const int yCreation = 32 + hauteurListe + 8;
  ListePreferences->resize(largeurListe, hauteurListe);
  // One entry under each column of a new row, in the order of entry.
  const std::vector<int> ordre = g && g->Creer ? g->OrdreCreation : std::vector<int>{0};
  int xCreer = 10;
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    int x = 10, largeur = 200;
    if (g && g->Creer) {
      for (int c = 0; c < ordre[i]; ++c) x += g->Colonnes[static_cast<std::size_t>(c)].Largeur;
      largeur = std::max(40, g->Colonnes[static_cast<std::size_t>(ordre[i])].Largeur - 4);
    }
    // The two buttons keep their room on the row, unless the entries need
    // all of it (several wide columns): the buttons then go below them.
    if (ordre.size() == 1) largeur = std::max(40, std::min(largeur, largeurListe - 192 - x));
    const std::string nom = i == 0 ? "EditNouveau" : "EditNouveau" + std::to_string(i + 1);
    EditsNouveau.push_back(
        ControlesFiches::Saisie(this, nom.c_str(), 30, false, QRect(x, yCreation, largeur, 24)));
    // Which value goes where, when a row needs more than one.
    if (g && g->Creer && ordre.size() > 1)
      EditsNouveau.back()->setPlaceholderText(VersQString(
          Traduire(g->Colonnes[static_cast<std::size_t>(ordre[i])].CleTitre)));
    xCreer = std::max(xCreer, x + largeur + 6);
    if (i > 0) setTabOrder(EditsNouveau[i - 1], EditsNouveau[i]);
  }
  EditNouveau = EditsNouveau.front();
  int yBoutons = yCreation - 1;
  if (xCreer + 90 > largeurListe - 86) {
    xCreer = 10;
    yBoutons += 31;
  }
  BtnCreer = new QPushButton(VersQString(Traduire("FicSaisieParametresEnListeCreer")), this);
  BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
  BtnCreer->setGeometry(xCreer, yBoutons, 90, 26);
  BtnSupprimer =
      new QPushButton(VersQString(Traduire("FicSaisieParametresEnListeSupprimer")), this);
  BtnSupprimer->setObjectName(QStringLiteral("BtnSupprimer"));
  BtnSupprimer->setGeometry(largeurListe - 80, yBoutons, 90, 26);
  BtnSupprimerInutilisees = new QPushButton(this);
  BtnSupprimerInutilisees->setObjectName(QStringLiteral("BtnSupprimerInutilisees"));
  BtnSupprimerInutilisees->setGeometry(10, yCreation + 31, largeurListe, 26);
  BtnSupprimerInutilisees->setVisible(genre_ == 2);
  connect(BtnSupprimerInutilisees, &QPushButton::clicked, this,
          &TFicheSaisieParametresEnListe::BtnSupprimerInutiliseesClick);
  LabelNbSemaines = ControlesFiches::Label(this, "LabelNbSemaines",
                                           Traduire("FicParamGenerauxStrNbSemaines"),
                                           QRect(500, 32, 230, 40));
  LabelNbSemaines->setWordWrap(true);
  EditNombreSemaine =
      ControlesFiches::Saisie(this, "EditNombreSemaine", 2, false, QRect(500, 76, 50, 24));
  LabelNbSemaines->setVisible(genre_ == 0);
  EditNombreSemaine->setVisible(genre_ == 0);
  connect(EditNombreSemaine, &QLineEdit::returnPressed, this,
          [this] { SaisirNombreSemaines(DepuisQString(EditNombreSemaine->text())); });
  connect(EditNombreSemaine, &QLineEdit::editingFinished, this, [this] { Actualiser(); });
  if (g) {
    BtnCreer->setVisible(static_cast<bool>(g->Creer));
    for (QLineEdit* e : EditsNouveau) e->setVisible(static_cast<bool>(g->Creer));
    ListePreferences->setColumnCount(static_cast<int>(g->Colonnes.size()));
    QStringList titres;
    for (const L::TColonneListe& c : g->Colonnes) titres << VersQString(Traduire(c.CleTitre));
    ListePreferences->setHorizontalHeaderLabels(titres);
    for (int i = 0; i < static_cast<int>(g->Colonnes.size()); ++i) {
      ListePreferences->setColumnWidth(i, g->Colonnes[static_cast<std::size_t>(i)].Largeur);
      if (g->Colonnes[static_cast<std::size_t>(i)].Couleur)
        if (QTableWidgetItem* titre = ListePreferences->horizontalHeaderItem(i))
          titre->setIcon(IconePalette());
    }
  }
  // A cell is entered only when its record lets it be; Enter goes on to the
  // same cell of the next row.
  ListePreferences->setItemDelegate(new TDelegueParametres(this));
  connect(ListePreferences->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint indice) {
            if (indice != QAbstractItemDelegate::SubmitModelCache) return;
            const int ligne = ListePreferences->currentRow() + 1;
            const int colonne = ListePreferences->currentColumn();
            if (ligne >= ListePreferences->rowCount()) return;
            QMetaObject::invokeMethod(
                this,
                [this, ligne, colonne] {
                  ListePreferences->setCurrentCell(ligne, colonne);
                  if (EntrerCellule(ligne, colonne, true))
                    ListePreferences->editItem(ListePreferences->item(ligne, colonne));
                },
                Qt::QueuedConnection);
          });
  connect(ListePreferences, &QTableWidget::cellChanged, this, [this](int ligne, int colonne) {
    if (FicParametre::InitialisationEnCours) return;
    const QTableWidgetItem* item = ListePreferences->item(ligne, colonne);
    if (item) SaisirCellule(ligne, colonne, DepuisQString(item->text()));
    QMetaObject::invokeMethod(this, &TFicheSaisieParametresEnListe::Actualiser,
                              Qt::QueuedConnection);
  });
  connect(BtnCreer, &QPushButton::clicked, this, [this] {
    std::vector<std::string> textes;
    for (const QLineEdit* e : EditsNouveau) textes.push_back(DepuisQString(e->text()));
    if (Creer(textes))
      for (QLineEdit* e : EditsNouveau) e->clear();
  });
  connect(BtnSupprimer, &QPushButton::clicked, this,
          &TFicheSaisieParametresEnListe::BtnSupprimerClick);
  if (famille) {
    SousFamilles = new TFicheSaisieParametresEnListe(this, L::GenreSousFamilles);
    SousFamilles->setObjectName(QStringLiteral("ListeComplementaire"));
    SousFamilles->setGeometry(largeurListe + 10, 0, 330, 440);
    connect(ListePreferences, &QTableWidget::currentCellChanged, this,
            [this] { ActualiserSousFamilles(); });
  }
  Actualiser();
}

void TFicheSaisieParametresEnListe::ActualiserSousFamilles() {
  if (!SousFamilles) return;
  L::FamilleDesSousFamilles = Numero(ListePreferences->currentRow());
  SousFamilles->Actualiser();
}

std::uint32_t TFicheSaisieParametresEnListe::Numero(int ligne) const {
  const QTableWidgetItem* item = ListePreferences->item(ligne, 0);
  return item ? static_cast<std::uint32_t>(item->data(Qt::UserRole).toULongLong()) : 0;
}

void TFicheSaisieParametresEnListe::Actualiser() {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  if (!g) return;
  FicParametre::InitialisationEnCours = true;
  if (genre_ == 0) EditNombreSemaine->setText(QString::number(L::Cycle()));
  if (genre_ == 2) {
    const std::uint32_t inutilisees = L::NombreDisciplinesInutilisees();
    BtnSupprimerInutilisees->setText(
        VersQString(Traduire("FicPrAppSupprimerLesDisciplinesInutilisees") +
                    std::to_string(inutilisees) + Traduire("FicPrAppenrouge")));
    BtnSupprimerInutilisees->setEnabled(inutilisees != 0 && !WinFichier::EnConsultation());
  }
  // No creation row while the list makes none.
  if (g->Creer) {
    const bool ouverte = !g->CreationOuverte || g->CreationOuverte();
    BtnCreer->setVisible(ouverte);
    for (QLineEdit* e : EditsNouveau) e->setVisible(ouverte);
  }
  const QSignalBlocker bloqueur(ListePreferences);
  const std::vector<std::uint32_t> lignes = g->Lignes();
  ListePreferences->setRowCount(static_cast<int>(lignes.size()));
  for (int r = 0; r < static_cast<int>(lignes.size()); ++r)
    for (int c = 0; c < static_cast<int>(g->Colonnes.size()); ++c) {
      const std::uint32_t n = lignes[static_cast<std::size_t>(r)];
      const L::TColonneListe& colonne = g->Colonnes[static_cast<std::size_t>(c)];
      auto* item = new QTableWidgetItem(VersQString(colonne.Lire(n)));
      item->setData(Qt::UserRole, static_cast<qulonglong>(n));
      if (!colonne.Ecrire && !colonne.Basculer && !colonne.EcrireCouleur)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (g->EnRouge && g->EnRouge(n)) item->setForeground(Qt::red);
      if (g->Gras && g->Gras(n)) {
        QFont gras = item->font();
        gras.setBold(true);
        item->setFont(gras);
      }
      // What the user may not change, on the list's second colour.
      if (colonne.Couleur)
        item->setBackground(VersQColor(static_cast<TColor>(colonne.Couleur(n))));
      else if (g->Secondaire && (g->SecondaireEnConsultation || !WinFichier::EnConsultation()) &&
               g->Secondaire(n))
        item->setBackground(ListePreferences->palette().color(QPalette::Midlight));
      ListePreferences->setItem(r, c, item);
    }
  FicParametre::InitialisationEnCours = false;
  ActualiserSousFamilles();
}

bool TFicheSaisieParametresEnListe::SaisirCellule(int ligne, int colonne, const std::string& texte) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  if (!g) return false;
  const WinPrApp::TIssueSaisie issue = WinPrApp::SaisirCellule(*g, Numero(ligne), colonne, texte);
  if (issue == WinPrApp::TIssueSaisie::Ecrite) emit Modifiee();
  return issue != WinPrApp::TIssueSaisie::Refusee;
}

bool TFicheSaisieParametresEnListe::EntrerCellule(int ligne, int colonne, bool enchainee) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  if (!g || ligne < 0 || ligne >= ListePreferences->rowCount()) return false;
  WinPrApp::SaisieEnchainee = enchainee;
  const WinPrApp::TIssueSaisie issue = WinPrApp::EntrerCellule(*g, Numero(ligne), colonne);
  WinPrApp::SaisieEnchainee = false;
  // A colour cell opens the colour dialog, once the entry that asked has
  // returned, rather than an editor.
  if (issue == WinPrApp::TIssueSaisie::Ecrite &&
      g->Colonnes[static_cast<std::size_t>(colonne)].EcrireCouleur) {
    QMetaObject::invokeMethod(
        this, [this, ligne, colonne] { ChoisirCouleur(ligne, colonne); }, Qt::QueuedConnection);
    return false;
  }
  if (issue == WinPrApp::TIssueSaisie::Ecrite) return true;
  // A cell changed by entering it: shown again, no entry opened.
  if (issue == WinPrApp::TIssueSaisie::Basculee)
    QMetaObject::invokeMethod(this, &TFicheSaisieParametresEnListe::Actualiser,
                              Qt::QueuedConnection);
  // A protected record reached by going on is passed over: the entry goes
  // on to the next row.
  if (issue == WinPrApp::TIssueSaisie::Passee && ligne + 1 < ListePreferences->rowCount()) {
    ListePreferences->setCurrentCell(ligne + 1, colonne);
    if (EntrerCellule(ligne + 1, colonne, true))
      ListePreferences->editItem(ListePreferences->item(ligne + 1, colonne));
  }
  return false;
}

bool TFicheSaisieParametresEnListe::ChoisirCouleur(int ligne, int colonne) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  const std::uint32_t n = Numero(ligne);
  if (!g || n == 0 || colonne < 0 || colonne >= static_cast<int>(g->Colonnes.size())) return false;
  const L::TColonneListe& c = g->Colonnes[static_cast<std::size_t>(colonne)];
  if (!c.Couleur || !c.EcrireCouleur) return false;
  TXebsSkinColorDialog dialogue(window());
  dialogue.Color = static_cast<TColor>(c.Couleur(n));
  if (!dialogue.Execute()) return false;
  const bool ecrite = WinPrApp::SaisirCouleur(*g, n, colonne, static_cast<std::uint32_t>(dialogue.Color));
  if (ecrite) FicParametre::SignalerModification();
  Actualiser();
  if (ecrite) emit Modifiee();
  return ecrite;
}

bool TFicheSaisieParametresEnListe::Creer(const std::string& texte) {
  return Creer(std::vector<std::string>{texte});
}

bool TFicheSaisieParametresEnListe::Creer(const std::vector<std::string>& textes) {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  if (!g) return false;
  const bool cree = WinPrApp::Creer(*g, textes);
  Actualiser();
  if (cree) emit Modifiee();
  return cree;
}

bool TFicheSaisieParametresEnListe::SaisirNombreSemaines(const std::string& texte) {
  std::uint32_t v = 0;
  const std::size_t debut = texte.find_first_not_of(' ');
  const std::string t =
      debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
  if (t.empty()) return false;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (erreur != std::errc{} || fin != t.data() + t.size() || v < 1 || v > 52) {
    FicParametre::Refuser(Traduire("FicParamGenerauxLeNombreSemainesSup0"));
    Actualiser();
    return false;
  }
  std::int32_t& denominateur = WinPreference::InfosBaseCourante().DenominateurAlternance;
  if (static_cast<std::uint32_t>(denominateur) != v) {
    denominateur = static_cast<std::int32_t>(v);
    VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxActualisationDesNumerateurs"), "",
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    L::RecalculerNumerateurs();
    FicParametre::SignalerModification();
  }
  Actualiser();
  return true;
}

void TFicheSaisieParametresEnListe::BtnSupprimerClick() {
  const L::TGenreListe* g = L::GenreDeListe(genre_);
  const std::uint32_t n = Numero(ListePreferences->currentRow());
  if (!g || n == 0) return;
  const bool supprimee = WinPrApp::SupprimerLigne(*g, n);
  if (supprimee) ListePreferences->clearSelection();
  Actualiser();
  if (supprimee) emit Modifiee();
}

void TFicheSaisieParametresEnListe::BtnSupprimerInutiliseesClick() {
  // A value being typed is ended first, and that is all the click does.
  if (FicParametre::TerminerSaisieEnPlace(ListePreferences, false)) return;
  if (VclDialogue::AfficherMessage(true, Traduire("FicParamGenerauxSupprimerDisciplines"), "",
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  ListePreferences->clearSelection();
  WinDiscipline::SupprimerDisciplinesInutilisees();
  FicParametre::SignalerModification();
  Actualiser();
}

namespace FicSaisieParametresEnListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesFicSaisieParametresEnListe);
  // The texts of the lists the page shows.
  WinPrApp::Initialiser();
  struct TOngletListe {
    const char* Groupe;
    const char* Code;
    const char* CleTitre;
    int Rang;
    std::int32_t Genre;       // the tab's kind of list
    std::int32_t GenrePage;   // the kind the page shows
  };
  static constexpr TOngletListe Onglets[] = {
      {"GEN", "ALT", "WinEtatAlternances", 0, 0, 0},
      {"GEN", "POND", "WinEtatPagePonderation", 1, 1, 1},
      {"GEN", "DISC", "WinEtatPageDiscipline", 2, 2, 2},
      {"GEN", "NIV", "WinEtatPageNiveau", 3, 3, 3},
      {"GEN", "MODALITE", "WinEtatPageModalite", 4, 4, 4},
      {"GEN", "MOTABS", "WinEtatPageAbsence", 5, 5, 5},
      {"GEN", "LIBCOURS", "WinEtatLibelleCours", 6, 7, 7},
      {"FAM", "FAMMAT", "FicParametreFamillesMatieres", 0, 6, 6},
      {"FAM", "FAMPROF", "FicParametreFamillesProfesseurs", 1, 6, 16},
      {"FAM", "FAMELEVE", "FicParametreFamillesEleves", 2, 6, 17},
  };
  for (const TOngletListe& o : Onglets) {
    TOngletParametre onglet{o.Groupe, o.Code, o.CleTitre, o.Rang,
                            [genre = o.GenrePage](QWidget* owner) {
                              return new TFicheSaisieParametresEnListe(owner, genre);
                            },
                            o.Genre, {}};
    // The students' families only where students are managed.
    if (o.GenrePage == 17)
      onglet.Visible = [] { return WinPreference::InfosBaseCourante().GererEleves != 0; };
    FicParametre::EnregistrerOnglet(std::move(onglet));
  }
}

}  // namespace FicSaisieParametresEnListe
}  // namespace zem
