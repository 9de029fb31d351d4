/*
 * Runs the settings page where the start and end times of each place of the day, their display
 * ticks and the short label of each hour are edited in one grid. Nothing is held in the page
 * itself: edits go straight into the current base's tables, and Actualiser then redraws every cell
 * from them. A typed cell travels from CelluleModifiee through a queued call to SaisirHoraire or
 * SaisirSequence, which store the value or refuse it, and the redraw shows whichever value was
 * kept. FicParametre::InitialisationEnCours marks a redraw in progress, so cell changes arriving
 * meanwhile are not taken for typing.
 */
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <cctype>
#include <vector>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Traduction.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// The two texts with %s depend on argument order: SaisirHoraire passes start then end of one place
// for the first, and the end of a place then the start of the next for the second. A translation
// has to keep that order.
const Traduction::TTexte TextesFicParametreEtablissementHoraires[] = {
    {"WinEtatPageHoraires", "Horaires"},
    {"FicEtatBtnHorairesAffichees", "Horaires affichés à l'écran"},
    {"FicEtatBtnHorairesImprimees", "Horaires imprimés"},
    {"FicParametreEtablissementHorairesDebut", "Début"},
    {"FicParametreEtablissementHorairesFin", "Fin"},
    {"FicParametreEtablissementHorairesAfficheDebut", "Début affiché"},
    {"FicParametreEtablissementHorairesAfficheFin", "Fin affichée"},
    {"FicEtatSequence", "Séquence"},
    {"FicParametreEtablissementHorairesRepercuter",
     "Répercuter la modification sur les horaires suivants"},
    {"WinEtatReinitialiserHoraires", "Réinitialiser les horaires"},
    {"FicParametreEtablissementHorairesAfficherDansGrille", "Afficher dans les grilles"},
    {"FicEtatRadioAfficherHoraires", "les horaires"},
    {"FicEtatRadioAfficherSequences", "les séquences"},
    {"FicEtatCetHorairePasValide",
     "Cet horaire n'est pas valide : saisissez une heure de 00:00 à 23:59."},
    {"FicParametreEtablissementHorairesSequenceTropLongue",
     "Le libellé d'une séquence compte 3 caractères au plus."},
    {"FicParametreEtablissementHorairesFinAvantDebut",
     "Cet horaire n'est pas possible : la place qui commence à %s se terminerait à %s, "
     "avant son début."},
    {"FicParametreEtablissementHorairesChevauchement",
     "Cet horaire n'est pas possible : la place qui se termine à %s chevaucherait la "
     "suivante, qui commencerait à %s."},
};

using Traduction::Traduire;

// Looked up afresh at each call, as are the tables below, so that the page follows
// NetBase::BaseCourante instead of holding a reference to one base.
TypeInfosBase& InfosHoraires() { return WinPreference::InfosBaseCourante(); }

// The places of an hour, from the grid itself (the derived count is not
// there before the base is read once).
int PlacesDUneHeure() {
  const TypeInfosBase& infos = InfosHoraires();
  // Both max calls matter: the inner one prevents a division by zero when the base has no hours,
  // the outer one keeps the result usable as a divisor by Actualiser and CelluleModifiee. With 20
  // places and 10 hours this gives 2; with 0 places it gives 1.
  return std::max(1, infos.PlacesParJour / std::max(1, infos.HeuresParJour));
}

WinOuverture::TDonneesBase& DonneesHoraires() {
  return WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
}

// Any value other than TableDebuts selects the table of ends. The reference is to the base's own
// vector, so writing through it changes the base at once.
std::vector<THorairePlace>& Table(int table) {
  return table == Horaires::TableDebuts ? DonneesHoraires().Horaires1 : DonneesHoraires().Horaires2;
}

// Mode 0 is the screen, any other the printed page. Returning a reference lets Actualiser read the
// tick and CelluleModifiee write it through the same choice.
std::uint8_t& Affiche(THorairePlace& h, int mode) {
  return mode == 0 ? h.AfficheEcran : h.AfficheImpression;
}

// The cast is needed because isdigit is undefined for negative values, which a plain char can hold
// for an accented byte.
bool Chiffre(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A time of the tables in minutes from midnight; -1 when the record holds
// no time.
int Minutes(const THorairePlace& h) {
  const std::string_view t = h.Heure.vue();
  // A blank entry such as two spaces, a separator and two spaces has no digit and gives -1, which
  // keeps it distinct from midnight, whose value is 0. A record of 08:30 gives 8 * 60 + 30 = 510.
  if (std::none_of(t.begin(), t.end(), Chiffre)) return -1;
  int heures = 0, minutes = 0;
  Horaires::DecomposerHeure(Horaires::CorrigerSeparateurHeure(t), heures, minutes);
  return heures * 60 + minutes;
}

// The disorders of the day's times, place by place: 1 when a place ends at
// or before its start, 2 when it ends after the next one starts, 0 when in
// order (or a time is not set); the places of the day only.
std::vector<int> Desordres(const std::vector<THorairePlace>& debuts,
                           const std::vector<THorairePlace>& fins, int places) {
  // The shortest of the three lengths bounds the loop, so a table with fewer records than the day
  // has places is never read past its end. A zero or negative count gives an empty result.
  const int n = std::min({places, static_cast<int>(debuts.size()), static_cast<int>(fins.size())});
  std::vector<int> desordres(static_cast<std::size_t>(std::max(n, 0)), 0);
  for (int i = 0; i < n; ++i) {
    const auto p = static_cast<std::size_t>(i);
    const int debut = Minutes(debuts[p]), fin = Minutes(fins[p]);
    // The first test wins when both disorders apply, so each place carries one code. Start 08:00
    // and end 08:00 (480 and 480) give 1. End 09:05 with the next start at 09:00 (545 and 540)
    // gives 2, while an end equal to the next start is in order. The last place has no next one
    // and can only get 0 or 1.
    if (debut >= 0 && fin >= 0 && fin <= debut)
      desordres[p] = 1;
    else if (i + 1 < n && fin >= 0 && Minutes(debuts[p + 1]) >= 0 && Minutes(debuts[p + 1]) < fin)
      desordres[p] = 2;
  }
  return desordres;
}

// Relies on HoraireValide having checked the characters first: the ten is a digit or a space, the
// unit a digit. A space and '8' give 8; '2' and '4' give 24, which the caller then rejects as an
// hour.
int Valeur(char dizaine, char unite) {
  return (dizaine == ' ' ? 0 : dizaine - '0') * 10 + (unite - '0');
}

}  // namespace

namespace FicParametreEtablissementHoraires {

// Accepts exactly five characters, with any non-digit as the separator in the middle. A wholly
// blank time is valid and stands for no time set. Otherwise a ten may be a space but a unit may
// not: " 8: 5" passes, "8:05" fails on its length and "24:00" on its range.
bool HoraireValide(std::string_view t) {
  if (t.size() != 5 || Chiffre(t[2])) return false;
  if (t.substr(0, 2) == "  " && t.substr(3, 2) == "  ") return true;
  for (int i : {0, 3})
    if (!(Chiffre(t[static_cast<std::size_t>(i)]) || t[static_cast<std::size_t>(i)] == ' '))
      return false;
  if (!Chiffre(t[1]) || !Chiffre(t[4])) return false;
  return Valeur(t[0], t[1]) <= 23 && Valeur(t[3], t[4]) <= 59;
}

}  // namespace FicParametreEtablissementHoraires

// Builds the controls with fixed geometry, connects them, then fills them through Actualiser. The
// connections come after the first setChecked calls, so setting the initial state triggers no
// handler.
TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* owner)
    : TXeSkinFrame(owner) {
  setObjectName(QStringLiteral("FicheParametreEtablissementHoraires"));
  CmdHorairesAffichees =
      new QRadioButton(VersQString(Traduire("FicEtatBtnHorairesAffichees")), this);
  CmdHorairesAffichees->setObjectName(QStringLiteral("CmdHorairesAffichees"));
  CmdHorairesAffichees->setGeometry(10, 8, 220, 22);
  // The screen or print choice is kept in a variable outside the page, so a page created later
  // opens on the one last selected.
  CmdHorairesAffichees->setChecked(!FicParametreEtablissementHoraires::HorairesImprimees);
  CmdHorairesImprimees =
      new QRadioButton(VersQString(Traduire("FicEtatBtnHorairesImprimees")), this);
  CmdHorairesImprimees->setObjectName(QStringLiteral("CmdHorairesImprimees"));
  CmdHorairesImprimees->setGeometry(240, 8, 200, 22);
  CmdHorairesImprimees->setChecked(FicParametreEtablissementHoraires::HorairesImprimees);
  GrilleSaisieHoraire = new QTableWidget(this);
  GrilleSaisieHoraire->setObjectName(QStringLiteral("GrilleSaisieHoraire"));
  GrilleSaisieHoraire->setGeometry(10, 36, 540, 370);
  GrilleSaisieHoraire->setColumnCount(NombreColonnes);
  QStringList titres;
  for (const char* cle :
       {"FicParametreEtablissementHorairesDebut", "FicParametreEtablissementHorairesFin",
        "FicParametreEtablissementHorairesAfficheDebut",
        "FicParametreEtablissementHorairesAfficheFin", "FicEtatSequence"})
    titres << VersQString(Traduire(cle));
  GrilleSaisieHoraire->setHorizontalHeaderLabels(titres);
  GrilleSaisieHoraire->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  CheckRepartir = ControlesFiches::Case(this, "CheckRepartir",
                                        Traduire("FicParametreEtablissementHorairesRepercuter"), 0,
                                        QRect(10, 412, 400, 22));
  CheckRepartir->setChecked(true);
  ReinitialiserHoraires =
      new QPushButton(VersQString(Traduire("WinEtatReinitialiserHoraires")), this);
  ReinitialiserHoraires->setObjectName(QStringLiteral("ReinitialiserHoraires"));
  ReinitialiserHoraires->setGeometry(560, 36, 170, 28);
  // The second pair of radio buttons needs a parent of its own: Qt makes radio buttons with the
  // same parent exclusive, so placing them directly on the page would tie them to the screen and
  // print pair.
  auto* affichage = new QWidget(this);
  affichage->setObjectName(QStringLiteral("PanelAfficherDansGrille"));
  affichage->setGeometry(560, 76, 170, 76);
  auto* titreAffichage =
      new QLabel(VersQString(Traduire("FicParametreEtablissementHorairesAfficherDansGrille")), affichage);
  titreAffichage->setGeometry(0, 0, 170, 20);
  RadioAfficherHoraires = new QRadioButton(VersQString(Traduire("FicEtatRadioAfficherHoraires")), affichage);
  RadioAfficherHoraires->setObjectName(QStringLiteral("RadioAfficherHoraires"));
  RadioAfficherHoraires->setGeometry(8, 24, 160, 22);
  RadioAfficherSequences = new QRadioButton(VersQString(Traduire("FicEtatRadioAfficherSequences")), affichage);
  RadioAfficherSequences->setObjectName(QStringLiteral("RadioAfficherSequences"));
  RadioAfficherSequences->setGeometry(8, 48, 160, 22);

  // One connection is enough for the pair, since this button toggles whichever of the two is
  // chosen.
  connect(CmdHorairesAffichees, &QRadioButton::toggled, this, [this] {
    FicParametreEtablissementHoraires::HorairesImprimees = Mode() == 1;
    Actualiser();
  });
  connect(GrilleSaisieHoraire, &QTableWidget::cellChanged, this,
          &TFicheParametreEtablissementHoraires::CelluleModifiee);
  connect(ReinitialiserHoraires, &QPushButton::clicked, this,
          &TFicheParametreEtablissementHoraires::ReinitialiserHorairesClick);
  // The clicked signal comes from the user's action and not from setChecked, so the redraw in
  // Actualiser cannot come back into this handler.
  for (QRadioButton* r : {RadioAfficherHoraires, RadioAfficherSequences})
    connect(r, &QRadioButton::clicked, this,
            &TFicheParametreEtablissementHoraires::RadioAfficherHorairesClick);
  Actualiser();
}

void TFicheParametreEtablissementHoraires::RadioAfficherHorairesClick() {
  std::uint8_t& sequences = InfosHoraires().OptionAffichageGrille;
  const std::uint8_t choisi = RadioAfficherSequences->isChecked() ? 1 : 0;
  // Clicking the option already in force leaves the base alone and signals no modification.
  if (sequences != choisi) {
    sequences = choisi;
    FicParametre::SignalerModification();
  }
  Actualiser();
}

// Rebuilds the whole grid from the base and can be called at any time, including after a refusal,
// when it puts the kept value back over the rejected text. Existing items are reused and only
// absent ones are created.
void TFicheParametreEtablissementHoraires::Actualiser() {
  FicParametre::InitialisationEnCours = true;
  // The cells are given their values in place: this runs from their own
  // change handler, which must not lose the cell it was called for.
  const QSignalBlocker bloqueur(GrilleSaisieHoraire);
  const TypeInfosBase& infos = InfosHoraires();
  const int places = infos.PlacesParJour;
  const int parHeure = PlacesDUneHeure();
  const int mode = Mode();
  // With the sequences shown in the grids the times' boxes are closed and
  // the labels open on the screen's page; the printed page always opens
  // the labels.
  const bool sequencesAffichees = infos.OptionAffichageGrille != 0;
  for (QRadioButton* r : {RadioAfficherHoraires, RadioAfficherSequences}) {
    const QSignalBlocker bloqueurChoix(r);
    // Qt ignores unchecking the checked button of an exclusive pair, so it is the call that checks
    // the other button which really switches them.
    r->setChecked((r == RadioAfficherSequences) == sequencesAffichees);
  }
  GrilleSaisieHoraire->setRowCount(places);
  const auto cellule = [this](int ligne, int colonne) {
    QTableWidgetItem* item = GrilleSaisieHoraire->item(ligne, colonne);
    if (!item) {
      item = new QTableWidgetItem();
      GrilleSaisieHoraire->setItem(ligne, colonne, item);
    }
    return item;
  };
  // Every hour of the grid has its label, even in a base made before it had them.
  auto& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  // The list is only lengthened, so labels already present stay as they are. SaisirSequence relies
  // on this, as it rejects an hour beyond the list.
  if (sequences.size() < static_cast<std::size_t>(infos.HeuresParJour))
    sequences.resize(static_cast<std::size_t>(infos.HeuresParJour), TSequenceHoraire{});
  for (int p = 0; p < places; ++p) {
    for (int table : {Horaires::TableDebuts, Horaires::TableFins}) {
      std::vector<THorairePlace>& t = Table(table);
      const std::size_t i = static_cast<std::size_t>(p);
      // A table may hold fewer records than the day has places. Such a row shows an empty time and
      // an unticked box, and CelluleModifiee ignores ticks made on it.
      const bool existe = i < t.size();
      cellule(p, table == Horaires::TableDebuts ? ColDebut : ColFin)
          ->setText(existe ? VersQString(Horaires::CorrigerSeparateurHeure(t[i].Heure.str()))
                           : QString());
      QTableWidgetItem* affiche =
          cellule(p, table == Horaires::TableDebuts ? ColAfficheDebut : ColAfficheFin);
      affiche->setFlags(sequencesAffichees ? Qt::ItemFlags(Qt::ItemIsUserCheckable)
                                           : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      affiche->setCheckState(existe && Affiche(t[i], mode) ? Qt::Checked : Qt::Unchecked);
    }
    // The label of an hour is typed on the last place of the hour.
    QTableWidgetItem* sequence = cellule(p, ColSequence);
    const std::size_t heure = static_cast<std::size_t>(p / parHeure);
    // With 2 places to an hour, row 3 gives (3 + 1) % 2 = 0 and hour 3 / 2 = 1, so it carries the
    // second label; row 2 is greyed and takes no input.
    if ((p + 1) % parHeure == 0 && heure < sequences.size()) {
      const bool ouverte = sequencesAffichees || mode == 1;
      sequence->setFlags(ouverte ? Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                 : Qt::ItemFlags(Qt::ItemIsSelectable));
      sequence->setText(VersQString(sequences[heure].Libelle.str()));
      sequence->setBackground(ouverte ? QBrush() : QBrush(QColor(0xE1, 0xE1, 0xE1)));
    } else {
      sequence->setFlags(Qt::NoItemFlags);
      sequence->setText(QString());
      sequence->setBackground(QColor(0xE1, 0xE1, 0xE1));
    }
  }
  FicParametre::InitialisationEnCours = false;
}

// Stores one typed time, or refuses it with a message and returns false with both tables as they
// were. The entry is applied first and judged afterwards, because the recalculation may move other
// times than the one typed.
bool TFicheParametreEtablissementHoraires::SaisirHoraire(int place, int table,
                                                         std::string_view texte) {
  if (!FicParametreEtablissementHoraires::HoraireValide(texte)) {
    FicParametre::Refuser(Traduire("FicEtatCetHorairePasValide"));
    return false;
  }
  std::string t(texte);
  // A space before a digit becomes a zero, so " 8: 5" is stored from "08:05". A blank half is left
  // blank, which keeps an unset time unset. Indexing up to 4 is valid because HoraireValide has
  // fixed the length at five.
  if (t[0] == ' ' && t[1] != ' ') t[0] = '0';
  if (t[3] == ' ' && t[4] != ' ') t[3] = '0';
  // The day must stay in order: a place ends after its start and before
  // the next one starts. A disorder the day held already is left to be
  // mended; one the entry brings is refused, and the day kept as it was.
  std::vector<THorairePlace>& debuts = Table(Horaires::TableDebuts);
  std::vector<THorairePlace>& fins = Table(Horaires::TableFins);
  // Full copies of both tables are taken, not just of the edited cell, since with CheckRepartir
  // ticked the change is meant to carry on to the following times.
  const std::vector<THorairePlace> debutsAvant = debuts, finsAvant = fins;
  const int places = InfosHoraires().PlacesParJour;
  const std::vector<int> avant = Desordres(debuts, fins, places);
  Horaires::RecalculerHoraires(place, table, CheckRepartir->isChecked(), true,
                               Horaires::CorrigerSeparateurHeure(t));
  const std::vector<int> apres = Desordres(debuts, fins, places);
  for (std::size_t p = 0; p < apres.size(); ++p) {
    // Disorders are compared by kind, place by place: 2 before and 2 after lets the entry through,
    // 0 before and 2 after refuses it. The size test covers tables that the recalculation has
    // lengthened.
    if (apres[p] == 0 || (p < avant.size() && avant[p] == apres[p])) continue;
    const auto heure = [](const THorairePlace& h) {
      return Horaires::CorrigerSeparateurHeure(h.Heure.vue());
    };
    // The message quotes the refused times, so it must be built before the tables are restored.
    // Reading debuts[p + 1] stays within the table because Desordres gives 2 only to a place that
    // has a next one.
    const std::string message =
        apres[p] == 1 ? Traduction::TraduireFormat("FicParametreEtablissementHorairesFinAvantDebut",
                                                   heure(debuts[p]), heure(fins[p]))
                      : Traduction::TraduireFormat("FicParametreEtablissementHorairesChevauchement",
                                                   heure(fins[p]), heure(debuts[p + 1]));
    debuts = debutsAvant;
    fins = finsAvant;
    FicParametre::Refuser(message);
    return false;
  }
  FicParametre::SignalerModification();
  return true;
}

// Stores the label of an hour, counted from 0, and returns false if it is refused. Text over the
// limit is refused with a message, not cut; an hour outside the list is dropped silently.
bool TFicheParametreEtablissementHoraires::SaisirSequence(int heure, std::string_view texte) {
  auto& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  if (texte.size() > 3) {
    FicParametre::Refuser(Traduire("FicParametreEtablissementHorairesSequenceTropLongue"));
    return false;
  }
  if (heure < 0 || static_cast<std::size_t>(heure) >= sequences.size()) return false;
  sequences[static_cast<std::size_t>(heure)].Libelle = ShortString<3>(texte);
  FicParametre::SignalerModification();
  return true;
}

// Handles a change the user made in the grid. Times and labels are deferred to the event loop,
// while ticks are written immediately and the grid redrawn at the end.
void TFicheParametreEtablissementHoraires::CelluleModifiee(int ligne, int colonne) {
  if (FicParametre::InitialisationEnCours) return;
  QTableWidgetItem* item = GrilleSaisieHoraire->item(ligne, colonne);
  if (!item) return;
  const int mode = Mode();
  switch (colonne) {
    case ColDebut:
    case ColFin:
    case ColSequence: {
      // Taken once the list has closed its editor, so that a refusal is
      // told over the list and the cell shows the value kept.
      const std::string texte = DepuisQString(item->text());
      // The text is captured by value, as the item may have been rewritten by the time the call
      // runs. Passing the page as context makes Qt drop the call if the page is destroyed first.
      QMetaObject::invokeMethod(
          this,
          [this, ligne, colonne, texte] {
            // The row is a place while labels go by hour, hence the division: with 4 places to an
            // hour, row 7 gives hour 1.
            if (colonne == ColSequence)
              SaisirSequence(ligne / PlacesDUneHeure(), texte);
            else
              SaisirHoraire(ligne, colonne == ColDebut ? Horaires::TableDebuts
                                                       : Horaires::TableFins,
                            texte);
            Actualiser();
          },
          Qt::QueuedConnection);
      // Leaves without the redraw below, which would put the old value back before the queued call
      // has dealt with the new one; that call does its own redraw.
      return;
    }
    case ColAfficheDebut:
    case ColAfficheFin: {
      std::vector<THorairePlace>& t =
          Table(colonne == ColAfficheDebut ? Horaires::TableDebuts : Horaires::TableFins);
      if (static_cast<std::size_t>(ligne) < t.size()) {
        Affiche(t[static_cast<std::size_t>(ligne)], mode) =
            item->checkState() == Qt::Checked ? 1 : 0;
        FicParametre::SignalerModification();
      }
      break;
    }
    default:
      break;
  }
  Actualiser();
}

void TFicheParametreEtablissementHoraires::ReinitialiserHorairesClick() {
  const std::vector<THorairePlace>& debuts = Table(Horaires::TableDebuts);
  // The first start is copied into a string before the recalculation, which rewrites the table it
  // comes from. It is the base for the new times, and is empty when the table has no record.
  const std::string premier = debuts.empty() ? std::string() : debuts.front().Heure.str();
  Horaires::RecalculerHoraires(0, Horaires::TableDebuts, false, false, premier);
  auto& sequences = WinPreference::SequencesHoraires(NetBase::BaseCourante);
  for (std::size_t h = 0; h < sequences.size(); ++h) {
    // Labels become the hour's number counted from 1, so index 0 gets "1", and each is shown both
    // on screen and in print, whatever was chosen before.
    sequences[h].Libelle = ShortString<3>(std::to_string(h + 1));
    sequences[h].AfficheEcran = 1;
    sequences[h].AfficheImpression = 1;
  }
  FicParametre::SignalerModification();
  Actualiser();
}

namespace FicParametreEtablissementHoraires {

void Initialiser() {
  // The texts are registered first because the page's constructor looks them up with Traduire. The
  // page itself is made only when the lambda below is called, with the owner it is given as
  // parent.
  Traduction::AjouterTextes(TextesFicParametreEtablissementHoraires);
  FicParametre::EnregistrerOnglet(
      {"ETAB", "HORAIRES", "WinEtatPageHoraires", 2,
       [](QWidget* owner) { return new TFicheParametreEtablissementHoraires(owner); }, -1, {}});
}

}  // namespace FicParametreEtablissementHoraires
}  // namespace zem
