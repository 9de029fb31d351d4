/*
 * Builds the dialog that settles pairs of unlinked parts with common students, and installs it
 * with other hooks in WinAffEleve::Services. The dialog holds no copy of the data: it changes the
 * TElevesEnCommun received by reference, then empties both lists and fills them again from it. A
 * click passes through ElementClique, a zero-delay timer and Cliquer before it reaches the
 * selection methods. Refilling the list of pairs also refreshes BoutonValider, so a changed link
 * or tick must be followed by both refills. Initialiser registers the texts that the constructor
 * looks up, so it comes before the first opening.
 */
#include "ui/groups/FicPartieElevesEnCommun.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/FicConfiNCheckBox.h"

namespace zem {

namespace {

// The Traduire calls below name these keys as literals, so a key renamed here must be renamed
// there as well.
const Traduction::TTexte Textes[] = {
    {"FicPartieElevesEnCommunTitre", "Élèves en commun entre des parties non liées"},
    {"FicPartieElevesEnCommunListeDePartie", "Parties non liées qui ont des élèves en commun"},
    {"FicPartieElevesEnCommunPremiereLigne",
     "Des parties d'une même classe ont des élèves en commun sans être liées"},
    {"FicPartieElevesEnCommunDeuxiemeLigne",
     "Leurs cours pourraient avoir lieu en même temps. Pour chaque paire :"},
    {"FicPartieElevesEnCommunTroisiemeLigne", "- rétablissez le lien entre les deux parties"},
    {"FicPartieElevesEnCommunTroisiemeLigneSuite", "(colonne Lien),"},
    {"FicPartieElevesEnCommunQuatriemeLigne",
     "- ou retirez les élèves en commun de l'une des deux parties"},
    {"FicPartieElevesEnCommunCinquiemeLigne",
     "(décochez-les dans la liste des élèves concernés)"},
    {"FicPartieElevesEnCommunPartie1", "Partie 1"},
    {"FicPartieElevesEnCommunLien", "Lien"},
    {"FicPartieElevesEnCommunPartie2", "Partie 2"},
    {"FicPartieElevesEnCommunClasse", "Classe"},
    {"FicPartieElevesEnCommunElevesConcernes", "Élèves concernés"},
    {"FicPartieElevesEnCommunEleves", "Élèves"},
    {"FicPartieElevesEnCommunAnnuler", "Annuler"},
    {"FicPartieElevesEnCommunValider", "Valider"},
};

using Traduction::Traduire;

// Our pictures: a link of two rings, a person, a green tick.
QPixmap Image(int genre, bool selection = false) {
  // Same size as the icon size set in Liste, so the lists show the pictures at their own size.
  QPixmap p(26, 16);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  if (genre == 0) {
    // Navy would hardly show on the blue fill of the selected pair, hence white there.
    d.setPen(QPen(selection ? QColor(255, 255, 255) : QColor(0, 0, 128), 2));
    // The rings span x 3 to 14 and 12 to 23: they overlap by 2 pixels and so look linked.
    d.drawEllipse(QRectF(3, 4, 11, 8));
    d.drawEllipse(QRectF(12, 4, 11, 8));
  } else if (genre == 1) {
    d.setPen(Qt::NoPen);
    d.setBrush(QColor(200, 40, 40));
    d.drawEllipse(QRectF(10, 1, 6, 6));
    QPainterPath corps;
    corps.addRoundedRect(QRectF(8, 7, 10, 8), 3, 3);
    d.drawPath(corps);
  } else {
    d.setPen(QPen(QColor(0, 150, 0), 2.5));
    d.drawLine(QPointF(8, 8), QPointF(12, 12));
    d.drawLine(QPointF(12, 12), QPointF(19, 3));
  }
  return p;
}

// Gives an empty name when the record cannot be copied, so a label can still be built around it.
// The two functions below do the same.
std::string NomPartition(std::uint32_t partition) {
  TPartition p{};
  return WinPartition::Unite().CopierArticle(partition, &p) ? p.Nom.str() : std::string();
}

std::string NomClasse(std::uint32_t classe) {
  TClasse c{};
  return WinClasse::Unite().CopierArticle(classe, &c) ? c.Nom.str() : std::string();
}

std::string NomPartie(std::uint32_t partie) {
  TPartieDeClasse p{};
  return WinPartieDeClasse::Unite().CopierArticle(partie, &p) ? p.Nom.str() : std::string();
}

std::string LibelleDeLaPartie(const TPaireEnCommun& p, bool premiere) {
  // Piece by piece: GCC 12's optimiser takes "x" + a temporary for an
  // overlapping copy.
  std::string t = "<";
  t += NomClasse(p.Classe);
  t += ">  ";
  // Partition and part must come from the same side of the pair. With class 3A, partition LV1 and
  // part ANG the label is "<3A>  LV1 ANG".
  t += NomPartition(premiere ? p.Partition1 : p.Partition2);
  t += ' ';
  t += NomPartie(premiere ? p.Partie1 : p.Partie2);
  return t;
}

// Makes an empty list with one column per width: {178, 60, 178} gives three columns, the middle
// one 60 wide. The parent owns the list and deletes it.
QTreeWidget* Liste(QWidget* parent, const char* nom, std::initializer_list<int> largeurs) {
  auto* l = new QTreeWidget(parent);
  l->setObjectName(VersQString(nom));
  l->setRootIsDecorated(false);
  l->setColumnCount(static_cast<int>(largeurs.size()));
  int i = 0;
  for (const int w : largeurs) l->setColumnWidth(i++, w);
  l->setIconSize(QSize(26, 16));
  l->header()->setStretchLastSection(false);
  // Qt's own selection is off because the refill paints the chosen pair from paire_; a native
  // selection would be lost at each clear().
  l->setSelectionMode(QAbstractItemView::NoSelection);
  return l;
}

}  // namespace

// Creates the widgets, connects them and fills the lists last. The dialog keeps eleves as a
// reference, so that object must outlive it.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TElevesEnCommun& eleves, QWidget* parent)
    : QDialog(parent), eleves_(eleves) {
  setObjectName(QStringLiteral("FichePartieElevesEnCommun"));
  setWindowTitle(VersQString("  " + Traduire("FicPartieElevesEnCommunTitre")));
  auto* principal = new QVBoxLayout(this);
  // Adds one line of text to the main layout and returns its label so the caller can name it. A
  // negative image means no picture; the final stretch keeps a picture next to its text.
  const auto ligne = [&](const std::string& texte, int image) {
    auto* h = new QHBoxLayout;
    auto* l = new QLabel(VersQString(texte), this);
    h->addWidget(l);
    if (image >= 0) {
      auto* i = new QLabel(this);
      i->setPixmap(Image(image));
      h->addWidget(i);
    }
    h->addStretch();
    principal->addLayout(h);
    return l;
  };
  PremiereLigne = ligne(Traduire("FicPartieElevesEnCommunPremiereLigne"), 1);
  PremiereLigne->setObjectName(QStringLiteral("PremiereLigne"));
  ligne(Traduire("FicPartieElevesEnCommunDeuxiemeLigne"), -1);
  TroisiemeLigne = ligne(Traduire("FicPartieElevesEnCommunTroisiemeLigne"), 0);
  TroisiemeLigne->setObjectName(QStringLiteral("TroisiemeLigne"));
  ligne("  " + Traduire("FicPartieElevesEnCommunQuatriemeLigne"), -1);
  CinquiemeLigne = ligne(Traduire("FicPartieElevesEnCommunCinquiemeLigne"), 2);
  CinquiemeLigne->setObjectName(QStringLiteral("CinquiemeLigne"));

  auto* listes = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  TitreListeDePartie =
      new QLabel(VersQString("  " + Traduire("FicPartieElevesEnCommunListeDePartie")), this);
  TitreListeDePartie->setObjectName(QStringLiteral("TitreListeDePartie"));
  ListeDeParties = Liste(this, "ListeDeParties", {178, 60, 178});
  ListeDeParties->setHeaderLabels({VersQString(Traduire("FicPartieElevesEnCommunPartie1")),
                                   VersQString(Traduire("FicPartieElevesEnCommunLien")),
                                   VersQString(Traduire("FicPartieElevesEnCommunPartie2"))});
  gauche->addWidget(TitreListeDePartie);
  gauche->addWidget(ListeDeParties);
  auto* droite = new QVBoxLayout;
  TitreEleveConcerne = new QLabel(this);
  TitreEleveConcerne->setObjectName(QStringLiteral("TitreEleveConcerne"));
  ListeEleves = Liste(this, "ListeEleves", {140, 98, 98});
  droite->addWidget(TitreEleveConcerne);
  droite->addWidget(ListeEleves);
  listes->addLayout(gauche);
  listes->addLayout(droite);
  // Stretch factor 1 gives the lists the extra height when the window grows; the text lines and
  // buttons have none.
  principal->addLayout(listes, 1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  BoutonAnnuler = new QPushButton(VersQString(Traduire("FicPartieElevesEnCommunAnnuler")), this);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonValider = new QPushButton(VersQString(Traduire("FicPartieElevesEnCommunValider")), this);
  BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
  BoutonValider->setEnabled(false);
  boutons->addWidget(BoutonAnnuler);
  boutons->addWidget(BoutonValider);
  principal->addLayout(boutons);
  resize(1020, 560);

  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { reject(); });
  connect(BoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
  // Both lists store a rank under the same item role, so the last argument has to tell which list
  // the rank belongs to.
  connect(ListeDeParties, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* i, int c) { ElementClique(i, c, false); });
  connect(ListeEleves, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* i, int c) { ElementClique(i, c, true); });

  // These two calls come last because they write to both lists, to TitreEleveConcerne and to
  // BoutonValider, which must all exist by then.
  InitialiserAffichageListeDePartiesEleveEnCommun();
  InitialiserAffichageListeEleveEnCommun();
}

void TFichePartieElevesEnCommun::ElementClique(QTreeWidgetItem* item, int colonne, bool eleves) {
  // The lists are filled again after the click: not from within its signal.
  const auto rang = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
  // The rank is captured and not the item, since clear() deletes the items. With this as context
  // object, a pending call is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, this, [this, rang, colonne, eleves] { Cliquer(rang, colonne, eleves); });
}

void TFichePartieElevesEnCommun::Cliquer(std::size_t rang, int colonne, bool eleves) {
  if (!eleves) {
    // A click selects the pair; on its link cell it toggles the link too.
    ListeDePartiesSurRequeteSelection(rang);
    // The selection has already moved, so one click on the link cell of another pair both shows
    // that pair and toggles its link. Class headers share the list but have no link to toggle.
    if (colonne == 1 && !eleves_.Paires()[rang].EstEntete()) {
      eleves_.BasculerLien(rang);
      InitialiserAffichageListeDePartiesEleveEnCommun();
      InitialiserAffichageListeEleveEnCommun();
    }
    return;
  }
  // List columns 1 and 2 become 2 and 3, the values the next method accepts. A click on the name,
  // column 0, becomes 1 and is ignored there.
  ListeElevesSurRequeteSelection(rang, colonne + 1);
}

// Makes another pair the current one. A rank past the end or a class header is refused, so paire_
// only moves to real pairs; choosing the current pair again skips the refills.
void TFichePartieElevesEnCommun::ListeDePartiesSurRequeteSelection(std::size_t paire) {
  if (paire >= eleves_.Paires().size() || eleves_.Paires()[paire].EstEntete()) return;
  if (paire == paire_) return;
  paire_ = paire;
  InitialiserAffichageListeDePartiesEleveEnCommun();
  InitialiserAffichageListeEleveEnCommun();
}

void TFichePartieElevesEnCommun::ListeElevesSurRequeteSelection(std::size_t eleve, int colonne) {
  if (colonne != 2 && colonne != 3) return;
  eleves_.BasculerEleve(eleve, colonne);
  InitialiserAffichageListeDePartiesEleveEnCommun();
  InitialiserAffichageListeEleveEnCommun();
}

// The button is disabled while validation is impossible, but the method is public and can be
// called without it, so the test is made again.
void TFichePartieElevesEnCommun::BoutonValiderClick() {
  if (!eleves_.ValiderPossible()) return;
  valide_ = true;
  eleves_.Valider();
  accept();
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun() {
  ListeDeParties->clear();
  const QColor secondaire(236, 240, 248), niveau(200, 214, 236);
  for (std::size_t i = 0; i < eleves_.Paires().size(); ++i) {
    const TPaireEnCommun& p = eleves_.Paires()[i];
    auto* item = new QTreeWidgetItem(ListeDeParties);
    // The rank in Paires(), headers counted, is what the click handlers read back.
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    if (p.EstEntete()) {
      item->setText(0, VersQString(Traduire("FicPartieElevesEnCommunClasse") + " <" +
                                   NomClasse(p.Classe) + ">"));
      QFont gras = item->font(0);
      gras.setBold(true);
      item->setFont(0, gras);
      for (int c = 0; c < 3; ++c) item->setBackground(c, niveau);
      continue;
    }
    const bool selection = i == paire_;
    item->setText(0, VersQString(LibelleDeLaPartie(p, true)));
    item->setText(2, VersQString(LibelleDeLaPartie(p, false)));
    // Etat 1 shows the person, Etat 2 the link; other values leave the cell without a picture.
    if (p.Etat == 1) item->setIcon(1, Image(1));
    if (p.Etat == 2) item->setIcon(1, Image(0, selection));
    const QColor fond = selection ? QColor(49, 106, 197) : secondaire;
    item->setBackground(0, fond);
    item->setBackground(2, fond);
    // The link cell stays white unless its row is selected, which sets it apart from the two
    // labels.
    item->setBackground(1, selection ? fond : QColor(Qt::white));
    if (selection)
      for (int c = 0; c < 3; ++c) item->setForeground(c, QColor(Qt::white));
  }
  // Toggles of links and students end in this refill, so the button follows the data without
  // handling of its own.
  BoutonValider->setEnabled(eleves_.ValiderPossible());
}

void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun() {
  ListeEleves->clear();
  // With no pair at this rank, for example when Paires() is empty and paire_ still has its initial
  // 1, the list stays empty and the title and headers keep their former text.
  if (paire_ >= eleves_.Paires().size()) return;
  const TPaireEnCommun& p = eleves_.Paires()[paire_];
  const std::vector<std::size_t> rangs = eleves_.ElevesDeLaPaire(paire_);
  // Students in both parts over students listed: 3 out of 25 gives "3/25".
  TitreEleveConcerne->setText(VersQString(
      "  " + Traduire("FicPartieElevesEnCommunElevesConcernes") + " : " +
      std::to_string(eleves_.NombreDansLesDeux(paire_)) + "/" + std::to_string(rangs.size())));
  ListeEleves->setHeaderLabels({VersQString(Traduire("FicPartieElevesEnCommunEleves")),
                                VersQString(NomPartie(p.Partie1)),
                                VersQString(NomPartie(p.Partie2))});
  const QColor secondaire(236, 240, 248);
  for (const std::size_t r : rangs) {
    const TEleveEnCommun& e = eleves_.Eleves()[r];
    auto* item = new QTreeWidgetItem(ListeEleves);
    // r is a rank in Eleves(), not a row of this list, because BasculerEleve is given it as is.
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(r));
    item->setText(0, VersQString(WinEleve::NomPrenomEleve(e.Eleve)));
    // The states are two bits, 2 for Partie1 and 1 for Partie2, so 3 means both. A student who was
    // not in both at the start gets a shaded row whose ticks show that initial state.
    if (e.EtatInitial != 3) {
      for (int c = 0; c < 3; ++c) item->setBackground(c, secondaire);
      if (e.EtatInitial & 2) item->setIcon(1, Image(2));
      if (e.EtatInitial & 1) item->setIcon(2, Image(2));
      continue;
    }
    // The name of a common student stays red until the pair is linked. The ticks follow Etat, the
    // current choice: 3 ticks both cells, 2 only the first, 1 only the second.
    item->setForeground(0, p.Etat == 2 ? QColor(Qt::black) : QColor(Qt::red));
    if (e.Etat & 2) item->setIcon(1, Image(2));
    if (e.Etat & 1) item->setIcon(2, Image(2));
  }
}

namespace FicPartieElevesEnCommun {

bool ExecuterPartieElevesEnCommun(TElevesEnCommun& eleves) {
  TFichePartieElevesEnCommun fiche(eleves);
  fiche.exec();
  // Only BoutonValiderClick sets this flag, so Annuler, Escape and closing the window all give
  // false.
  return fiche.Valide();
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinAffEleve::Services.ExecuterPartieElevesEnCommun = &ExecuterPartieElevesEnCommun;
  WinAffEleve::Services.ConfirmerAvecCase = [](const std::string& message,
                                               const std::string& libelle, bool& coche) {
    // Cleared first, so that a value left in the caller's variable is not taken for an answer.
    coche = false;
    return ConfirmerAvecCaseACocher(message, libelle, true, coche);
  };
  WinAffEleve::Services.InformerAvecCase = [](const std::string& message,
                                              const std::string& libelle) {
    bool coche = false;
    InformerAvecCaseACocher(message, libelle, true, coche);
    return coche;
  };
  WinAffEleve::Services.AfficherOnglet = [](const std::string& onglet) {
    // Does nothing when there is no application instance.
    if (TApplicationZem* a = TApplicationZem::Instance()) a->AfficherAffichage("ZEM", onglet, 1, "");
  };
}

void Finaliser() {}

}  // namespace FicPartieElevesEnCommun
}  // namespace zem
