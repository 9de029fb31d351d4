/*
 * Lets the user set a start and an end date through two pickers or a list of ready-made periods,
 * and keeps the three controls in step. Initialiser stores the year, the bounds and the dates,
 * rebuilds the list, then brings the dates within the bounds. After that each control's handler
 * updates debut_ and fin_, refreshes the other controls and reports once through Signaler. Combo
 * row i stands for periodes_[i], which the handlers rely on. The layout is computed by hand, from
 * the controls' size hints.
 */
#include "publish/ecrans/FrameChoixDateDebutFin.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametre.h"
#include "model/resources/WinCalendrier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinPanel.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinDateEdit.h"

namespace zem {

namespace {

// The captions by key; Traduire looks them up, so the module's Initialiser has to register them
// before a frame writes its labels.
const Traduction::TTexte TextesFrameChoixDates[] = {
    {"FrameChoixDateDebutFinPeriode", "Période :"},
    {"FrameChoixDateDebutFinDu", "Du"},
    {"FrameChoixDateDebutFinAu", "au"},
    {"FicAbsenAnneeComplete", "Année complète"},
    {"FicAbsenAujourdhui", "Aujourd'hui"},
};

using Traduction::Traduire;

// The frame is one line of 40 pixels.
constexpr int HauteurFrame = 40;
// The name of a period of several runs and its " (" stay within this.
constexpr std::size_t LongueurNomSuite = 27;

QLabel* Etiquette(QWidget* parent, const char* nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(VersQString(nom));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

namespace FrameChoixDateDebutFin {
void Initialiser() { Traduction::AjouterTextes(TextesFrameChoixDates); }
}  // namespace FrameChoixDateDebutFin

TFrameChoixDates::TFrameChoixDates(QWidget* parent) : TXeSkinFrame(parent) {
  setObjectName(QStringLiteral("FrameChoixDates"));
  // XeSkinFrameCreate writes into the labels, so it may run only once ChargerRessource has built
  // them.
  OnCreate = [this](TXeSkinFrame&) { XeSkinFrameCreate(); };
}

TFrameChoixDates::~TFrameChoixDates() = default;

// The label and the combo sit in a panel of their own, so that hiding PanelSaisieMois removes both
// and the layout gives their room to the dates. Each control has a Qt parent, which frees it.
bool TFrameChoixDates::ChargerRessource() {
  PanelCombo = new TXeSkinPanel(Contenu());
  PanelCombo->setObjectName(QStringLiteral("PanelCombo"));
  PanelSaisieMois = new TXeSkinPanel(PanelCombo);
  PanelSaisieMois->setObjectName(QStringLiteral("PanelSaisieMois"));
  LabelComboPeriode = Etiquette(PanelSaisieMois, "LabelComboPeriode");
  ComboPeriode = new TXebsSkinComboBox(PanelSaisieMois);
  ComboPeriode->setObjectName(QStringLiteral("ComboPeriode"));
  ComboPeriode->SetDropDownCount(28);
  {
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    ComboPeriode->setFont(f);
  }
  // The size hint then follows the entries, and XeSkinFrameResize takes the combo's width from it.
  ComboPeriode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ComboPeriode->OnChange = [this](TXebsSkinComboBox&) { ComboPeriodeChange(); };
  LabelDu = Etiquette(PanelCombo, "LabelDu");
  LabelAu = Etiquette(PanelCombo, "LabelAu");
  DateDebutPicker = new TXebsSkinDateEdit(PanelCombo);
  DateDebutPicker->setObjectName(QStringLiteral("DateDebutPicker"));
  DateDebutPicker->OnDateChange = [this](TXebsSkinDateEdit&) { DateDebutPickerDateChange(); };
  DateFinPicker = new TXebsSkinDateEdit(PanelCombo);
  DateFinPicker->setObjectName(QStringLiteral("DateFinPicker"));
  DateFinPicker->OnDateChange = [this](TXebsSkinDateEdit&) { DateFinPickerDateChange(); };
  for (TXebsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) {
    d->setFixedWidth(100);
    d->Calendrier()->SetPremierJourSemaine(1);
  }
  resize(600, HauteurFrame);
  return true;
}

void TFrameChoixDates::XeSkinFrameCreate() {
  debut_ = 0;
  fin_ = 0;
  LabelComboPeriode->setText(VersQString(Traduire("FrameChoixDateDebutFinPeriode")));
  LabelDu->setText(VersQString(Traduire("FrameChoixDateDebutFinDu")));
  LabelAu->setText(VersQString(Traduire("FrameChoixDateDebutFinAu")));
  XeSkinFrameResize();
}

void TFrameChoixDates::Initialiser(TDateTime debutAnnee, TDateTime finAnnee, TDateTime dateMin,
                                   TDateTime dateMax, TDateTime debut, TDateTime fin) {
  debutAnnee_ = debutAnnee;
  finAnnee_ = finAnnee;
  dateMin_ = dateMin;
  dateMax_ = dateMax;
  debut_ = debut;
  fin_ = fin;
  RemplirPeriodes();
  AjusterDates();
}

// The index is checked because it is -1 when no entry is selected; the text is then empty.
void TFrameChoixDates::LibellePeriode(std::string& libelle) const {
  const int i = ComboPeriode->ItemIndex();
  libelle = i >= 0 && static_cast<std::size_t>(i) < periodes_.size()
                ? periodes_[static_cast<std::size_t>(i)]->Libelle
                : std::string();
}

// The list and the combo grow together here. Adding to one alone would shift the rows, and a
// choice would then give another period's dates.
void TFrameChoixDates::AjouterPeriode(const std::string& libelle, TDateTime debut, TDateTime fin) {
  periodes_.push_back(std::make_unique<TPeriode>(libelle, debut, fin));
  ComboPeriode->AjouterElement(libelle);
}

// The order of the entries counts: SelectionnerPeriode takes the first match, so the whole year
// and today win over a calendar period or a month with the same dates.
void TFrameChoixDates::RemplirPeriodes() {
  ComboPeriode->Vider();
  periodes_.clear();
  if (debutAnnee_ >= dateMin_ && finAnnee_ <= dateMax_)
    AjouterPeriode(Traduire("FicAbsenAnneeComplete"), debutAnnee_, finAnnee_);
  // The whole part of a date is its day, so the entry for today starts and ends on the same value.
  const TDateTime aujourdhui = std::floor(Date());
  if (aujourdhui >= dateMin_ && aujourdhui <= dateMax_)
    AjouterPeriode(Traduire("FicAbsenAujourdhui"), aujourdhui, aujourdhui);
  AjouterPeriodesCalendriers();
  AjouterMois();
  SelectionnerPeriode();
  // The combo is as wide as its longest entry.
  XeSkinFrameResize();
}

void TFrameChoixDates::AjouterPeriodesCalendriers() {
  const std::uint32_t nombre = WinCalendrier::NombreDeCalendriers();
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang);
    if (calendrier == 0) continue;
    // The walk makes each period current in turn; the entries are noted
    // first, so that nothing of the list runs while the table is walked.
    std::vector<std::pair<std::string, TypeDomaineHebdomadaire>> periodes;
    WinPeriode::ParcourirPeriodesDuCalendrier(
        calendrier,
        [&] {
          const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
          periodes.emplace_back(WinPeriode::LibellePeriode(p), WinPeriode::DomaineDeLaPeriode(p));
          return false;
        },
        true, true);
    for (const auto& [nom, domaine] : periodes) {
      // A period equal to the whole year gets no entry from its calendar.
      if (domaine == WinPeriode::AnneeComplete) continue;
      // The runs of consecutive weeks, first to last.
      std::vector<std::pair<int, int>> suites;
      TypeDomaineHebdomadaire reste = domaine;
      // Each turn takes the first run out of what is left: weeks 3 to 5 and 8 give (3, 5), then
      // (8, 8). Bounds that make no run end the loop, as nothing could be removed and it would
      // never finish.
      while (!reste.Vide()) {
        int premiere = 0, derniere = 0;
        TMethodesDomaine::BornesPremiereSuite(reste, premiere, derniere);
        if (premiere <= 0 || derniere < premiere) break;
        suites.emplace_back(premiere, derniere);
        reste -= TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
      }
      for (std::size_t i = 0; i < suites.size(); ++i) {
        std::string libelle = nom;
        // A number is added only when the period has several runs, so that a period named Stage
        // gives "Stage (1)" and "Stage (2)".
        if (suites.size() > 1) {
          libelle += " (";
          libelle = libelle.substr(0, LongueurNomSuite);
          libelle += std::to_string(i + 1);
          libelle += ')';
        }
        // Weeks count from 1 and debutAnnee_ is the first day of week 1. Weeks 3 to 5 start 14
        // days after it and end 28 + 6 = 34 days after it, on the last day of week 5.
        AjouterPeriode(libelle, debutAnnee_ + 7.0 * (suites[i].first - 1),
                       debutAnnee_ + 7.0 * (suites[i].second - 1) + 6);
      }
    }
  }
}

// One entry for each month the bounds touch, the first cut to dateMin_ and the last to dateMax_.
// Bounds from November to the next February give four entries. Reversed bounds give none.
void TFrameChoixDates::AjouterMois() {
  if (dateMin_ > dateMax_) return;
  int a0 = 0, m0 = 0, j0 = 0, a1 = 0, m1 = 0, j1 = 0;
  DecodeDate(dateMin_, a0, m0, j0);
  DecodeDate(dateMax_, a1, m1, j1);
  const TDateTime finDeJournee = EncodeTime(23, 59, 59, 999);
  for (int a = a0, m = m0; a < a1 || (a == a1 && m <= m1);) {
    std::string libelle = WinParametre::NomMoisLong(m);
    libelle += ' ';
    libelle += std::to_string(a);
    TDateTime debut = EncodeDate(a, m, 1);
    if (a == a0 && m == m0) debut = std::max(debut, dateMin_);
    // The end of a month is the last millisecond of its last day, not that day's midnight.
    TDateTime fin = EncodeDate(a, m, JoursDansMois(a, m)) + finDeJournee;
    if (a == a1 && m == m1) fin = std::min(fin, dateMax_);
    AjouterPeriode(libelle, debut, fin);
    if (++m > 12) {
      m = 1;
      ++a;
    }
  }
}

// Both dates must be exactly equal, time of day included; otherwise the combo shows no entry.
void TFrameChoixDates::SelectionnerPeriode() {
  const auto p = std::find_if(periodes_.begin(), periodes_.end(), [this](const auto& e) {
    return e->Debut == debut_ && e->Fin == fin_;
  });
  ComboPeriode->SetItemIndex(p == periodes_.end() ? -1 : static_cast<int>(p - periodes_.begin()));
}

// Gives both pickers the same bounds. With bounds 100 and 200, a start of 50 becomes 100 and an
// end of 250 becomes 200; a date within them is kept.
void TFrameChoixDates::AjusterDates() {
  const auto ajuster = [this](TXebsSkinDateEdit* picker, TDateTime& date, TDateTime hors) {
    // The lower bound out of the way first, so that the old bounds never
    // refuse the new ones.
    picker->SetMinDate(0);
    picker->SetMaxDate(dateMax_);
    picker->SetMinDate(dateMin_);
    if (date < dateMin_ || date > dateMax_) date = hors;
    picker->SetDateSansEvenement(date);
  };
  ajuster(DateDebutPicker, debut_, dateMin_);
  ajuster(DateFinPicker, fin_, dateMax_);
}

void TFrameChoixDates::Signaler() {
  if (SurChangementPeriode) SurChangementPeriode(*this, debut_, fin_);
}

void TFrameChoixDates::ComboPeriodeChange() {
  const int i = ComboPeriode->ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= periodes_.size()) return;
  const TPeriode& p = *periodes_[static_cast<std::size_t>(i)];
  debut_ = p.Debut;
  fin_ = p.Fin;
  // The pickers are set without their events: their handlers would otherwise run in the middle and
  // report a second time.
  DateDebutPicker->SetDateSansEvenement(debut_);
  DateFinPicker->SetDateSansEvenement(fin_);
  Signaler();
}

// A start moved past the end takes the end along, so the period shrinks to one day rather than
// being reversed. DateFinPickerDateChange does the same the other way round.
void TFrameChoixDates::DateDebutPickerDateChange() {
  debut_ = DateDebutPicker->Date();
  if (debut_ > fin_) {
    fin_ = debut_;
    DateFinPicker->SetDateSansEvenement(fin_);
  }
  // Typed dates may match another entry or none, so the selection is looked up again before the
  // owner is told.
  SelectionnerPeriode();
  Signaler();
}

void TFrameChoixDates::DateFinPickerDateChange() {
  fin_ = DateFinPicker->Date();
  if (debut_ > fin_) {
    debut_ = fin_;
    DateDebutPicker->SetDateSansEvenement(debut_);
  }
  SelectionnerPeriode();
  Signaler();
}

void TFrameChoixDates::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  XeSkinFrameResize();
}

void TFrameChoixDates::XeSkinFrameResize() {
  // A resize can come before ChargerRessource has made the controls.
  if (PanelCombo == nullptr) return;
  const int h = Contenu()->height() > 0 ? Contenu()->height() : height();
  PanelCombo->setGeometry(0, 0, std::max(Contenu()->width(), width()), h);
  // Centres a control in the height and returns its right edge, from which the next one is placed.
  // In a height of 40, a control 24 high goes at y = 8.
  const auto centrer = [h](QWidget* w, int x, int largeur) {
    const int hw = std::min(h, w->sizeHint().height());
    w->setGeometry(x, (h - hw) / 2, largeur, hw);
    return x + largeur;
  };
  int x = 0;
  // isHidden is true only after an explicit hide; isVisible would also be false while the window
  // is not shown yet.
  if (!PanelSaisieMois->isHidden()) {
    // The inner call places the label first: a label 50 wide puts the combo at x = 55.
    const int fin =
        centrer(ComboPeriode,
                centrer(LabelComboPeriode, 0, LabelComboPeriode->sizeHint().width()) + 5,
                ComboPeriode->sizeHint().width());
    // The labels and the combo are laid out in the panel, which starts at 0.
    PanelSaisieMois->setGeometry(0, 0, fin, h);
    x = fin + 5;
  }
  x = centrer(LabelDu, x, LabelDu->sizeHint().width()) + 5;
  x = centrer(DateDebutPicker, x, DateDebutPicker->width()) + 5;
  x = centrer(LabelAu, x, LabelAu->sizeHint().width()) + 5;
  centrer(DateFinPicker, x, DateFinPicker->width());
}

}  // namespace zem
