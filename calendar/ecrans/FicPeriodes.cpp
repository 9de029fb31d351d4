/*
 * Lets the user cut the school year into periods, in one or two calendars, each with its own
 * panel: a model list, a strip of 52 weeks, a table of periods and controls to move or remove a
 * limit. Handlers pass each edit to WinParametreEtablissementPeriodes, signal it when accepted,
 * and then have ActualiserPage redraw everything from the stored data, which also undoes on screen
 * what was refused. Panels are addressed by a rank of 1 or 2, and the calendar number is looked up
 * again from that rank at each use. FicParametre::InitialisationEnCours and signal blockers keep
 * the redraw from being taken for user edits.
 */
#include "calendar/ecrans/FicPeriodes.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/WinDomaineCourant.h"
#include "calendar/WinParametreEtablissementPeriodes.h"
#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The %d in the "Découpage" text receives the rank of the panel through TraduireFormat, so a
// translation has to keep it.
const Traduction::TTexte TextesFicPeriodes[] = {
    {"WinEtatPeriodes", "Périodes"},
    {"FicParametreEtablissementPeriodesDecouperLAnnee", "Découper l'année en périodes"},
    {"FicParametreEtablissementPeriodesCreerDecoupage", "Créer un second découpage"},
    {"FicParametreEtablissementPeriodesDecoupage", "Découpage %d :"},
    {"FicParametreEtablissementPeriodesSupprimerDecoupage", "Supprimer ce découpage"},
    {"FicParametreEtablissementPeriodesChoissisezTypeCalendrier",
     "Choisissez le type du découpage"},
    {"FicPeriodesChoisir", "(choisissez)"},
    {"WinConstPeriode", "Période"},
    {"FicEtatAbreviationPeriode", "Abr."},
    {"FicEtatDateDebutPeriode", "Début"},
    {"FicEtatDateFinPeriode", "Fin"},
    {"FicEtatDureePeriode", "Semaines"},
    {"FicEtatAlternancePeriode", "Alternance"},
    {"FicEtatCloturePeriode", "Close"},
    {"FicParametreEtablissementAbreviation", "Abréviation de la période (2 caractères)"},
    {"FicParametreEtablissementNbSemainesOuvrees", "Nombre de semaines hors vacances"},
    {"FicParametreEtablissementPeriodeCloturee", "Période clôturée"},
    {"FicParametreEtablissementAlternancePreselectionnee",
     "Alternance présélectionnée pour les cours de la période"},
    {"FicPeriodesCouleur", "Couleur de la période"},
    {"FicPeriodesLimite", "Limite en semaine"},
    {"FicPeriodesVers", "déplacée en semaine"},
    {"FicPeriodesDeplacerLimite", "Déplacer"},
    {"FicPeriodesSupprimerLimite", "Supprimer la limite"},
    {"FicPeriodesAideSemaines", "Cliquez une semaine pour couper sa période à cette semaine."},
    {"FicPeriodesRenommageRefuse", "Cette période ne peut pas être renommée ainsi."},
    {"FicPeriodesLimiteRefusee",
     "Cette limite ne peut pas être déplacée là : choisissez une semaine entre les limites "
     "voisines, hors des périodes closes."},
    {"FicPeriodesScissionRefusee", "La période ne peut pas être coupée à cette semaine."},
};

using Traduction::Traduire;
namespace P = WinParametreEtablissementPeriodes;

// Height of one calendar panel. The second panel starts 4 pixels below the first, at 236, and its
// creation button stands at 246, in the place the panel will take.
constexpr int HauteurPanneau = 232;

// Colours are stored with red in the low byte, then green, then blue: 0xFF8000 gives red 0, green
// 128, blue 255. ListePeriodesDoubleClic packs them back in the same order.
QColor CouleurDePeriode(std::uint32_t c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

std::string JourDeSemaine(int semaine, int decalage) {
  // Weeks count from 1 and dates count in days, so week 3 with an offset of 6 is 7 * 2 + 6 = 20
  // days after the start of the year, the last day of that week.
  const TDateTime jour =
      WinPreference::InfosBaseCourante().DateDebutAnnee + 7.0 * (semaine - 1) + decalage;
  return DepuisQString(XebsSkinDateEdit::VersQDate(jour).toString(QStringLiteral("dd/MM/yy")));
}

// Holds a copy of the period's record with its number, so the list stays valid when another record
// becomes the current one.
struct TLignePeriode {
  std::uint32_t Periode;
  TPeriode Article;
};

// The periods of a calendar in week order (the full-year period only when
// it has no other).
std::vector<TLignePeriode> PeriodesDuCalendrier(std::uint32_t calendrier) {
  std::vector<TLignePeriode> lignes;
  WinPeriode::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        // Tampon gives the current record, which changes as the walk goes on; dereferencing it
        // here copies its content for this line.
        lignes.push_back({WinPeriode::Unite().NumeroCourant(), *WinPeriode::Unite().Tampon()});
        return false;
      },
      false, true);
  // Periods that begin in the same week keep the order of the walk, so the table does not shuffle
  // them from one redraw to the next.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLignePeriode& a, const TLignePeriode& b) {
    return TMethodesDomaine::PremiereSemaine(a.Article.DomainePeriode) < TMethodesDomaine::PremiereSemaine(b.Article.DomainePeriode);
  });
  return lignes;
}

// The pre-selected alternation of a period in its calendar, as the list
// shows it: its code and its numerator over the base's denominator; "?"
// (in red) for an alternation without numerator.
QString TexteAlternance(std::uint32_t alternance) {
  // An alternation absent from the list gives "?" like one without numerator. With code Q1 and
  // fraction 1/2 the text is "Q1  ( 1/2 )". The caller recognises the "?" text to colour it, so
  // the two must change together.
  for (const P::TLigneAlternance& l : P::LignesAlternances())
    if (l.Alternance == alternance) {
      if (WinAlternance::NumerateurAlternance(alternance) == 0) return QStringLiteral("?");
      return VersQString(l.Code + "  ( " + l.Fraction + " )");
    }
  return QStringLiteral("?");
}

// The pick list of the alternation column: every alternation in code
// order, its code and its share of the year; the one chosen is written as
// the cell's alternation, which the list's change handler pre-selects.
class TDelegueAlternance : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* liste = new QComboBox(parent);
    liste->setObjectName(QStringLiteral("ComboAlternance"));
    // Each entry carries its alternation number as data, which is what the other two methods use;
    // the text is for display only. A code identical to its fraction is written once.
    for (const P::TLigneAlternance& l : P::LignesAlternances())
      liste->addItem(VersQString(l.Code == l.Fraction ? l.Code : l.Code + "   " + l.Fraction),
                     static_cast<qulonglong>(l.Alternance));
    return liste;
  }
  void setEditorData(QWidget* editeur, const QModelIndex& index) const override {
    auto* liste = static_cast<QComboBox*>(editeur);
    // findData gives -1 for a number that is not in the list, and the first entry is then shown.
    // The number is held as qulonglong both here and in the cell, so that the two compare equal.
    const int i = liste->findData(index.data(TFichePeriodes::RoleAlternance));
    liste->setCurrentIndex(std::max(i, 0));
  }
  void setModelData(QWidget* editeur, QAbstractItemModel* modele,
                    const QModelIndex& index) const override {
    const auto* liste = static_cast<QComboBox*>(editeur);
    // Writing the role raises the table's cellChanged, which leads to CelluleModifiee; the cell's
    // text is redone by the redraw that follows. An empty list has index -1 and writes nothing.
    if (liste->currentIndex() >= 0)
      modele->setData(index, liste->currentData(), TFichePeriodes::RoleAlternance);
  }
};

}  // namespace

// Gives 0 when no calendar has this rank, and the whole page reads 0 as "no calendar". Asking for
// existence first keeps the number from being requested for a missing rank.
std::uint32_t TFichePeriodes::Calendrier(std::uint32_t rang) {
  return WinCalendrier::ExisteCalendrierDeRang(rang) ? WinCalendrier::NumeroCalendrierDeRang(rang)
                                                     : 0;
}

// Builds both panels and both creation buttons once; from then on ActualiserPage only shows, hides
// and fills them. The buttons share the place of the panels, so a button and its panel are never
// meant to be visible together.
TFichePeriodes::TFichePeriodes(QWidget* owner) : TXeSkinFrame(owner) {
  setObjectName(QStringLiteral("FichePeriodes"));
  BtnPremierCalendrier =
      new QPushButton(VersQString(Traduire("FicParametreEtablissementPeriodesDecouperLAnnee")), this);
  BtnPremierCalendrier->setObjectName(QStringLiteral("BtnPremierCalendrier"));
  BtnPremierCalendrier->setGeometry(10, 10, 260, 28);
  BtnDeuxiemeCalendrier =
      new QPushButton(VersQString(Traduire("FicParametreEtablissementPeriodesCreerDecoupage")), this);
  BtnDeuxiemeCalendrier->setObjectName(QStringLiteral("BtnDeuxiemeCalendrier"));
  BtnDeuxiemeCalendrier->setGeometry(10, 10 + HauteurPanneau + 4, 260, 28);
  connect(BtnPremierCalendrier, &QPushButton::clicked, this, [this] { BtnCreerCalendrierClick(1); });
  connect(BtnDeuxiemeCalendrier, &QPushButton::clicked, this,
          [this] { BtnCreerCalendrierClick(2); });
  // Both panels must exist before the first refresh, which uses the two of them even when neither
  // is to be shown.
  for (std::uint32_t rang : {1u, 2u}) ConstruirePanneau(rang);
  ActualiserPage();
}

// Creates the controls of one panel without any data and connects them with the rank captured by
// value. To be called once for each rank, 1 or 2, as the rank less one is the index in
// Calendriers.
void TFichePeriodes::ConstruirePanneau(std::uint32_t rang) {
  using ControlesFiches::Label;
  TPanneauCalendrier& c = Calendriers[rang - 1];
  const QString n = QString::number(rang);
  c.Panneau = new QWidget(this);
  c.Panneau->setObjectName(QStringLiteral("PanelCalendrier") + n);
  c.Panneau->setGeometry(0, static_cast<int>(rang - 1) * (HauteurPanneau + 4), 740,
                         HauteurPanneau);
  QWidget* p = c.Panneau;
  Label(p, "LabelCalendrier",
        Traduction::TraduireFormat("FicParametreEtablissementPeriodesDecoupage",
                                   static_cast<int>(rang)),
        QRect(10, 4, 100, 22));
  c.ComboCalendrier = new QComboBox(p);
  c.ComboCalendrier->setObjectName(QStringLiteral("ComboCalendrier") + n);
  c.ComboCalendrier->setGeometry(110, 4, 170, 22);
  c.EditNomCalendrier = ControlesFiches::Saisie(p, "EditNomCalendrier", 25, false,
                                                QRect(290, 4, 170, 22));
  // The name given to Saisie has no rank, so it is replaced here to tell the fields of the two
  // panels apart.
  c.EditNomCalendrier->setObjectName(QStringLiteral("EditNomCalendrier") + n);
  c.BtnSupprimerCalendrier = new QPushButton(
      VersQString(Traduire("FicParametreEtablissementPeriodesSupprimerDecoupage")), p);
  c.BtnSupprimerCalendrier->setObjectName(QStringLiteral("BtnSupprimerCalendrier") + n);
  c.BtnSupprimerCalendrier->setGeometry(530, 2, 200, 26);
  for (int s = 1; s <= 52; ++s) {
    auto* b = new QPushButton(QString::number(s), p);
    b->setObjectName(QStringLiteral("DomaineDesPeriodesCalendrier%1_%2").arg(rang).arg(s));
    // Week s stands at index s - 1 and is 14 pixels wide: week 52 starts at 10 + 51 * 14 = 724 and
    // ends at 738, level with the right edge of the table.
    b->setGeometry(10 + (s - 1) * 14, 32, 14, 26);
    connect(b, &QPushButton::clicked, this, [this, rang, s] { SemaineClick(rang, s); });
    c.DomaineDesPeriodes[static_cast<std::size_t>(s - 1)] = b;
  }
  c.ListePeriodesCalendrier = new QTableWidget(p);
  c.ListePeriodesCalendrier->setObjectName(QStringLiteral("ListePeriodesCalendrier") + n);
  c.ListePeriodesCalendrier->setGeometry(10, 62, 728, 130);
  c.ListePeriodesCalendrier->setColumnCount(NombreColonnes);
  QStringList titres;
  // The first column, the colour, has no title. The titles and the widths below follow the order
  // of the columns, so a new column needs an entry in both.
  titres << QString();
  for (const char* cle : {"WinConstPeriode", "FicEtatAbreviationPeriode", "FicEtatDateDebutPeriode",
                          "FicEtatDateFinPeriode", "FicEtatDureePeriode",
                          "FicEtatAlternancePeriode", "FicEtatCloturePeriode"})
    titres << VersQString(Traduire(cle));
  c.ListePeriodesCalendrier->setHorizontalHeaderLabels(titres);
  c.ListePeriodesCalendrier->verticalHeader()->setVisible(false);
  c.ListePeriodesCalendrier->verticalHeader()->setDefaultSectionSize(19);
  // One width for each of the eight columns; the loop reads as many as NombreColonnes says, so a
  // missing entry would be read past the end of the array.
  const int largeurs[] = {25, 160, 40, 95, 95, 67, 150, 45};
  for (int i = 0; i < NombreColonnes; ++i) c.ListePeriodesCalendrier->setColumnWidth(i, largeurs[i]);
  // The header items exist only since setHorizontalHeaderLabels created them, so the hints must
  // come after it.
  for (const auto& [colonne, cle] :
       {std::pair{ColAbreviation, "FicParametreEtablissementAbreviation"},
        std::pair{ColDuree, "FicParametreEtablissementNbSemainesOuvrees"},
        std::pair{ColAlternance, "FicParametreEtablissementAlternancePreselectionnee"},
        std::pair{ColCloture, "FicParametreEtablissementPeriodeCloturee"}})
    c.ListePeriodesCalendrier->horizontalHeaderItem(colonne)->setToolTip(VersQString(Traduire(cle)));
  // The table does not take ownership of a delegate; giving it the table as parent is what gets it
  // deleted.
  c.ListePeriodesCalendrier->setItemDelegateForColumn(
      ColAlternance, new TDelegueAlternance(c.ListePeriodesCalendrier));
  Label(p, "LabelLimite", Traduire("FicPeriodesLimite"), QRect(10, 200, 120, 22));
  c.EditLimite = new QSpinBox(p);
  c.EditLimite->setObjectName(QStringLiteral("EditLimite") + n);
  c.EditLimite->setGeometry(130, 200, 56, 22);
  // A limit is named by the first week of the period that follows it, so week 1 cannot be one and
  // the range starts at 2.
  c.EditLimite->setRange(2, 52);
  Label(p, "LabelVers", Traduire("FicPeriodesVers"), QRect(194, 200, 130, 22));
  c.EditNouvelleLimite = new QSpinBox(p);
  c.EditNouvelleLimite->setObjectName(QStringLiteral("EditNouvelleLimite") + n);
  c.EditNouvelleLimite->setGeometry(324, 200, 56, 22);
  c.EditNouvelleLimite->setRange(2, 52);
  c.BtnDeplacerLimite = new QPushButton(VersQString(Traduire("FicPeriodesDeplacerLimite")), p);
  c.BtnDeplacerLimite->setObjectName(QStringLiteral("BtnDeplacerLimite") + n);
  c.BtnDeplacerLimite->setGeometry(388, 198, 100, 26);
  c.BtnSupprimerLimite = new QPushButton(VersQString(Traduire("FicPeriodesSupprimerLimite")), p);
  c.BtnSupprimerLimite->setObjectName(QStringLiteral("BtnSupprimerLimite") + n);
  c.BtnSupprimerLimite->setGeometry(496, 198, 160, 26);

  connect(c.ComboCalendrier, &QComboBox::activated, this, [this, rang] { ComboCalendrierChange(rang); });
  connect(c.EditNomCalendrier, &QLineEdit::editingFinished, this,
          [this, rang] { EditNomCalendrierExit(rang); });
  connect(c.BtnSupprimerCalendrier, &QPushButton::clicked, this,
          [this, rang] { BtnSupprimerCalendrierClick(rang); });
  // cellChanged is raised by the program's own writes too, unlike activated or clicked, which is
  // why the filling of the table blocks the signals.
  connect(c.ListePeriodesCalendrier, &QTableWidget::cellChanged, this,
          [this, rang](int ligne, int colonne) { CelluleModifiee(rang, ligne, colonne); });
  connect(c.ListePeriodesCalendrier, &QTableWidget::cellDoubleClicked, this,
          [this, rang](int ligne, int colonne) { ListePeriodesDoubleClic(rang, ligne, colonne); });
  connect(c.BtnDeplacerLimite, &QPushButton::clicked, this,
          [this, rang] { BtnDeplacerLimiteClick(rang); });
  connect(c.BtnSupprimerLimite, &QPushButton::clicked, this, [this, rang] {
    const std::uint32_t calendrier = Calendrier(rang);
    // The service may be empty, as it is after Finaliser, so it is tested before the call. The
    // page is redrawn whether the limit was removed or not.
    if (FicPeriodes::Services.SupprimerLimite &&
        FicPeriodes::Services.SupprimerLimite(calendrier,
                                              Calendriers[rang - 1].EditLimite->value()))
      FicParametre::SignalerModification();
    ActualiserPage();
  });
}

// Decides which panels and buttons are visible, then fills the visible panels. The flag set here
// makes the handlers ignore what the filling triggers, and it has to be cleared on every way out.
void TFichePeriodes::ActualiserPage() {
  FicParametre::InitialisationEnCours = true;
  // demande_ stands for a panel that was asked for but has no calendar yet. With nothing stored
  // and nothing asked, only the first button shows. After a click on it the first panel appears,
  // and the second button with it, disabled until calendar 1 really exists.
  const bool premier = Calendrier(1) != 0 || demande_[0];
  const bool second = premier && (Calendrier(2) != 0 || demande_[1]);
  BtnPremierCalendrier->setVisible(!premier);
  Calendriers[0].Panneau->setVisible(premier);
  Calendriers[1].Panneau->setVisible(second);
  BtnDeuxiemeCalendrier->setVisible(premier && !second);
  BtnDeuxiemeCalendrier->setEnabled(Calendrier(1) != 0);
  for (std::uint32_t rang : {1u, 2u})
    if (Calendriers[rang - 1].Panneau->isVisibleTo(this)) ActualiserCalendrier(rang);
  FicParametre::InitialisationEnCours = false;
}

// Redraws one panel from the stored calendar: the model list, the name, the strip of weeks, then
// the table. It also works without a calendar, giving a grey strip and an empty table.
void TFichePeriodes::ActualiserCalendrier(std::uint32_t rang) {
  TPanneauCalendrier& c = Calendriers[rang - 1];
  const std::uint32_t calendrier = Calendrier(rang);
  {
    const QSignalBlocker bloqueur(c.ComboCalendrier);
    c.ComboCalendrier->clear();
    // The prompt is offered only while there is no calendar, and carries -1 so that
    // ComboCalendrierChange can tell it from a model.
    if (calendrier == 0) c.ComboCalendrier->addItem(VersQString(Traduire("FicPeriodesChoisir")), -1);
    for (std::uint8_t modele : P::ModelesProposes(rang)) {
      c.ComboCalendrier->addItem(VersQString(WinCalendrier::NomModeleCalendrier(modele)), modele);
      if (calendrier != 0 &&
          WinCalendrier::Unite().Valeur(calendrier, &TCalendrier::ModeleCalendrier) == modele)
        c.ComboCalendrier->setCurrentIndex(c.ComboCalendrier->count() - 1);
    }
  }
  // Only a custom calendar has a name to edit; for the others the field is hidden.
  const bool personnalise = calendrier != 0 && WinCalendrier::EstCalendrierPersonnalise(calendrier);
  c.EditNomCalendrier->setVisible(personnalise);
  if (personnalise) c.EditNomCalendrier->setText(VersQString(WinCalendrier::LibelleCalendrier(calendrier)));
  c.BtnSupprimerCalendrier->setEnabled(calendrier != 0);
  c.BtnDeplacerLimite->setEnabled(calendrier != 0);
  c.BtnSupprimerLimite->setEnabled(calendrier != 0 && FicPeriodes::Services.SupprimerLimite);

  // Read once and used for both the strip and the table, so the two show the same state.
  const std::vector<TLignePeriode> lignes =
      calendrier != 0 ? PeriodesDuCalendrier(calendrier) : std::vector<TLignePeriode>{};
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TypeDomaineHebdomadaire annee = WinDomaine::SemainesAnneeScolaire();
  for (int s = 1; s <= 52; ++s) {
    QPushButton* b = c.DomaineDesPeriodes[static_cast<std::size_t>(s - 1)];
    QColor couleur(Qt::lightGray);
    bool debut = false;
    // Should two periods hold the same week, the later one in week order gives the colour. A week
    // opens a period when the period lacks the week before: for weeks 20 to 36, only week 20 gets
    // the edge. Week 1 gets none, having nothing on its left.
    for (const TLignePeriode& l : lignes)
      if (l.Article.DomainePeriode.Contient(s)) {
        couleur = CouleurDePeriode(l.Article.Couleur);
        debut = s > 1 && !l.Article.DomainePeriode.Contient(s - 1);
      }
    // Holiday weeks keep the hue of their period, or the grey of no period, in a darker shade.
    if (infos.SemainesFeriees.Contient(s)) couleur = couleur.darker(130);
    // A bordered button paints its colour; the first week of a period shows
    // its boundary as a thick left edge.
    b->setStyleSheet(QStringLiteral("font-size: 7px; background-color: %1; border: 1px solid gray;"
                                    " %2")
                         .arg(couleur.name(), debut ? QStringLiteral("border-left: 3px solid black;")
                                                    : QString()));
    // Weeks outside the school year cannot be clicked, nor can any week while no calendar exists.
    b->setEnabled(calendrier != 0 && annee.Contient(s));
    b->setToolTip(VersQString(JourDeSemaine(s, 0)));
  }

  // Stays in force to the end of the method, because setItem, setData and setCheckState below
  // would each raise cellChanged and be handled as edits.
  const QSignalBlocker bloqueur(c.ListePeriodesCalendrier);
  c.ListePeriodesCalendrier->setRowCount(static_cast<int>(lignes.size()));
  for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
    const TLignePeriode& l = lignes[static_cast<std::size_t>(r)];
    const TypeDomaineHebdomadaire& d = l.Article.DomainePeriode;
    const auto cellule = [&](int colonne, const QString& texte, Qt::ItemFlags options) {
      auto* item = new QTableWidgetItem(texte);
      item->setFlags(options);
      // Each cell carries the number of its period, so the handlers find the period from the cell
      // itself and do not depend on the row order. setItem then gives the item to the table, which
      // deletes the one it replaces.
      item->setData(RolePeriode, static_cast<qulonglong>(l.Periode));
      c.ListePeriodesCalendrier->setItem(r, colonne, item);
      return item;
    };
    const Qt::ItemFlags lecture = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A closed period keeps its name, abbreviation and alternation.
    const Qt::ItemFlags edition =
        l.Article.EstCloturee ? lecture : lecture | Qt::ItemIsEditable;
    QTableWidgetItem* couleur = cellule(ColCouleur, QString(), lecture);
    couleur->setBackground(CouleurDePeriode(l.Article.Couleur));
    couleur->setToolTip(VersQString(Traduire("FicPeriodesCouleur")));
    cellule(ColNom, VersQString(l.Article.Libelle.str()), edition);
    cellule(ColAbreviation, VersQString(l.Article.Abreviation.str()), edition);
    // The start is the first day of the first week and the end the seventh day of the last one,
    // offset 6. A period of week 3 alone therefore runs from day 14 to day 20 after the start of
    // the year.
    cellule(ColDebut, VersQString(JourDeSemaine(TMethodesDomaine::PremiereSemaine(d), 0)), lecture);
    cellule(ColFin, VersQString(JourDeSemaine(TMethodesDomaine::DerniereSemaine(d), 6)), lecture);
    cellule(ColDuree, QString::number(WinDomaine::NombreDeSemainesOuvrees(d)), lecture);
    const std::uint32_t alternance = WinPeriode::AlternanceDeLaPeriode(l.Periode, calendrier);
    QTableWidgetItem* alt = cellule(ColAlternance, TexteAlternance(alternance), edition);
    // The number kept here is what the delegate selects in its list and what CelluleModifiee reads
    // back; the visible text alone would not identify the alternation.
    alt->setData(RoleAlternance, static_cast<qulonglong>(alternance));
    if (alt->text() == QStringLiteral("?")) alt->setForeground(Qt::red);
    // The box stays usable on a closed period, whose other cells are read-only, since it is the
    // way to open the period again.
    cellule(ColCloture, QString(), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)
        ->setCheckState(l.Article.EstCloturee ? Qt::Checked : Qt::Unchecked);
  }
}

void TFichePeriodes::ComboCalendrierChange(std::uint32_t rang) {
  if (FicParametre::InitialisationEnCours) return;
  const int modele = Calendriers[rang - 1].ComboCalendrier->currentData().toInt();
  // The prompt's -1 is stopped before the cast, which would turn it into 255. When the model is
  // refused, the redraw sets the list back to the stored one.
  if (modele >= 0 && P::ChoisirModeleCalendrier(rang, static_cast<std::uint8_t>(modele))) {
    // The calendar now exists and keeps the panel visible by itself, so the request is dropped.
    demande_[rang - 1] = false;
    // Done before the change is signalled, so that whatever reacts to the signal finds the current
    // domains already up to date.
    WinDomaine::ActualiserDomainesCourants();
    FicParametre::SignalerModification();
  }
  ActualiserPage();
}

void TFichePeriodes::EditNomCalendrierExit(std::uint32_t rang) {
  if (FicParametre::InitialisationEnCours) return;
  const std::string nom = DepuisQString(Calendriers[rang - 1].EditNomCalendrier->text());
  // A refused name needs no message here: the redraw puts the stored one back in the field.
  if (P::RenommerCalendrier(rang, nom)) FicParametre::SignalerModification();
  ActualiserPage();
}

void TFichePeriodes::BtnSupprimerCalendrierClick(std::uint32_t rang) {
  std::vector<std::uint32_t> cours;
  // On failure the list may hold the courses that prevent the deletion. They go to the extraction
  // service if one is installed; the calendar is not deleted in this pass.
  if (P::SupprimerCalendrier(rang, &cours)) {
    // Both requests are dropped, so no empty panel stays open after a deletion and the page shows
    // only the calendars that remain.
    demande_ = {};
    WinDomaine::ActualiserDomainesCourants();
    FicParametre::SignalerModification();
  } else if (!cours.empty()) {
    // Yes to the extraction of the courses that keep the calendar.
    if (FicPeriodes::Services.ExtraireCours) FicPeriodes::Services.ExtraireCours(cours);
  }
  ActualiserPage();
}

// Creates nothing in the base: it opens the panel so that a model can be picked there, and the
// calendar is created by that choice.
void TFichePeriodes::BtnCreerCalendrierClick(std::uint32_t rang) {
  demande_[rang - 1] = true;
  ActualiserPage();
}

void TFichePeriodes::SemaineClick(std::uint32_t rang, int semaine) {
  const std::uint32_t calendrier = Calendrier(rang);
  // A week where no limit can be made is passed over without a word; the message below is for a
  // split that seemed possible and still failed.
  if (calendrier == 0 || !P::PeutCreerLimite(calendrier, semaine)) return;
  // The split gives 0 when it was refused.
  if (P::ScinderPeriode(calendrier, semaine) == 0) {
    FicParametre::Refuser(Traduire("FicPeriodesScissionRefusee"));
  } else {
    WinDomaine::ActualiserDomainesCourants();
    FicParametre::SignalerModification();
  }
  ActualiserPage();
}

void TFichePeriodes::BtnDeplacerLimiteClick(std::uint32_t rang) {
  const std::uint32_t calendrier = Calendrier(rang);
  const TPanneauCalendrier& c = Calendriers[rang - 1];
  // Checks first that the limit in the left field can move at all, silently; the target week is
  // judged by the move itself, which does have a message.
  if (calendrier == 0 || !P::PeutDeplacerLimite(calendrier, c.EditLimite->value())) return;
  if (!P::DeplacerLimite(calendrier, c.EditLimite->value(), c.EditNouvelleLimite->value())) {
    FicParametre::Refuser(Traduire("FicPeriodesLimiteRefusee"));
  } else {
    WinDomaine::ActualiserDomainesCourants();
    FicParametre::SignalerModification();
  }
  ActualiserPage();
}

// Changes the colour of a period. Double clicks on other columns are left to the table's own
// editing, and a base open for consultation is not changed.
void TFichePeriodes::ListePeriodesDoubleClic(std::uint32_t rang, int ligne, int colonne) {
  if (colonne != ColCouleur || WinFichier::EnConsultation()) return;
  QTableWidgetItem* item = Calendriers[rang - 1].ListePeriodesCalendrier->item(ligne, colonne);
  if (!item) return;
  const auto periode = static_cast<std::uint32_t>(item->data(RolePeriode).toULongLong());
  const QColor avant = CouleurDePeriode(WinPeriode::Unite().Valeur(periode, &TPeriode::Couleur));
  const QColor choisie =
      QColorDialog::getColor(avant, this, VersQString(Traduire("FicPeriodesCouleur")));
  // A cancelled dialog gives an invalid colour. The same colour chosen again is not a change
  // either.
  if (!choisie.isValid() || choisie == avant) return;
  // Inverse of CouleurDePeriode: red 0, green 128, blue 255 gives 0x8000 + 0xFF0000 = 0xFF8000.
  // Going through unsigned values keeps the shifts away from the sign bit.
  const auto couleur = static_cast<std::uint32_t>(choisie.red()) |
                       static_cast<std::uint32_t>(choisie.green()) << 8 |
                       static_cast<std::uint32_t>(choisie.blue()) << 16;
  if (P::ModifierCouleurPeriode(periode, couleur)) FicParametre::SignalerModification();
  ActualiserPage();
}

// Receives every edit made in the table, whether typed, picked from the alternation list or
// ticked, and sends it to the function for its column. Columns without an editor have no branch
// and leave fait false.
void TFichePeriodes::CelluleModifiee(std::uint32_t rang, int ligne, int colonne) {
  if (FicParametre::InitialisationEnCours) return;
  QTableWidgetItem* item = Calendriers[rang - 1].ListePeriodesCalendrier->item(ligne, colonne);
  if (!item) return;
  const auto periode = static_cast<std::uint32_t>(item->data(RolePeriode).toULongLong());
  bool fait = false;
  if (colonne == ColNom) {
    fait = P::ModifierLibellePeriode(periode, Calendrier(rang), DepuisQString(item->text()));
    // A refused name is the one refusal explained to the user; for the other columns the old value
    // simply comes back.
    if (!fait) FicParametre::Refuser(Traduire("FicPeriodesRenommageRefuse"));
  } else if (colonne == ColAbreviation) {
    fait = P::ModifierAbreviationPeriode(periode, DepuisQString(item->text()));
  } else if (colonne == ColAlternance) {
    fait = P::PreselectionnerAlternance(
        periode, static_cast<std::uint32_t>(item->data(RoleAlternance).toULongLong()));
  } else if (colonne == ColCloture) {
    // The closure is toggled from its stored state and the state of the box is not read, so this
    // relies on the table having been in step with the data before the click.
    fait = P::BasculerCloturePeriode(periode);
  }
  // The redraw below is queued for refused edits as well, as it is what restores the stored value
  // in the cell.
  if (fait) FicParametre::SignalerModification();
  // Rebuilt once this cell's handler is over: the cell is still in use.
  QMetaObject::invokeMethod(this, &TFichePeriodes::ActualiserPage, Qt::QueuedConnection);
}

namespace FicPeriodes {

namespace {

// Default services: the removal of a limit is handled directly by the periods module, while the
// extraction of courses stays empty until another module supplies it. Callers must therefore test
// it before use.
TServicesPeriodes ServicesParDefaut() {
  return {[](std::uint32_t calendrier, int semaine) {
    return WinParametreEtablissementPeriodes::SupprimerLimitePeriode(calendrier, semaine, true);
  }, nullptr};
}

}  // namespace

void Initialiser() {
  Traduction::AjouterTextes(TextesFicPeriodes);
  // The services get their defaults before they are declared as hooks, since the declaration is
  // given that same variable, along with the function that can produce the defaults again.
  Services = ServicesParDefaut();
  Crochets::Declarer("FicPeriodes::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesPeriodes, SupprimerLimite),
                      ZEM_CROCHET(TServicesPeriodes, ExtraireCours, "FicExtraEcrans")},
                     &ServicesParDefaut);
  FicParametre::EnregistrerOnglet({"ETAB", "PERIODES", "WinEtatPeriodes", 5,
                                   [](QWidget* owner) { return new TFichePeriodes(owner); }, -1,
                                   {}});
}

// Empties both services. A panel refreshed afterwards disables its button for removing a limit,
// and the handlers that use the services test them before calling.
void Finaliser() { Services = {}; }

}  // namespace FicPeriodes
}  // namespace zem
