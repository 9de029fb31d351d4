/*
 * Builds the window, runs the placement synchronously from its launch button and turns the
 * calculator's callbacks into counters, a gauge and a waiting window. The calculator receives the
 * window as its observer: it reports steps through Progression and reads the interrupt request
 * through Interrompu. DefinirEnCours brackets a run and switches the buttons, while FormShow and
 * FormHide bracket the time on screen and must stay paired, which montree_ ensures. The counters
 * are recounted from the session's meetings at each refresh, so they hold no state that could
 * drift from the data.
 */
#include "features/meetings/FicCalculRencontres.h"

#include <QCloseEvent>
#include <QLabel>

#include <chrono>
#include <string>

#include "app/noyau/WinAffichage.h"
#include "calendar/ecrans/FicParametrePlacementRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinGauge.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

// Initialiser registers these texts; they must be registered before a window is built, since the
// constructor asks Traduire for its captions.
const Traduction::TTexte TextesCalcul[] = {
    {"FicCalculRencontresTitre", "Calcul des rencontres"},
    {"FicCalcuResultats", "Résultats"},
    {"FicCalculRencontresSession", "Session"},
    {"FicCalculRencontresExtraites", "Extraites"},
    {"FicCalculRencontresEchecs", "Échecs"},
    {"FicCalculRencontresVerrous", "Verrouillées"},
    {"FicCalculRencontresPoses", "Placées"},
    {"FicCalculRencontresReste", "Reste à placer"},
    {"FicCalculRencontresAReclasser", "À réévaluer :"},
    {"FicCalculRencontresCompacter", "Compactage"},
    {"FicCalculRencontresOptions", "Options"},
    {"FicCalcuArretEchec", "Arrêter le calcul au premier échec"},
    {"FicCalculRencontresFermer", "Fermer"},
    {"FicCalculRencontresRencDeLaSession", "Rencontres de la session"},
    {"FicCalculRencontresDu", "du"},
    {"FicCalculRencontresOptimisation", "Amélioration des placements"},
};

// Milliseconds on a monotonic clock, so a change of the system time cannot upset the refresh
// interval in Progression. The value has meaning only as a difference between two readings.
std::int64_t MaintenantCalcul() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QLabel* LibelleCalcul(QWidget* parent, const char* nom, const std::string& texte, const QRect& place) {
  return ControlesFiches::Label(parent, nom, texte, place);
}

// Starts at 0 and is right-aligned, as are the two column headings, so that the digits line up
// beneath them.
QLabel* CompteurCalcul(QWidget* parent, const char* nom, const QRect& place) {
  QLabel* l = LibelleCalcul(parent, nom, "0", place);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

TXeSkinGroupBox* GroupeCalcul(QWidget* parent, const char* nom, const std::string& titre,
                        const QRect& place) {
  auto* g = new TXeSkinGroupBox(parent);
  g->setObjectName(QLatin1String(nom));
  std::string t = " ";
  t += titre;
  t += ' ';
  g->SetCaption(t);
  g->setGeometry(place);
  return g;
}

TXeSkinCheckBox* CocheCalcul(QWidget* parent, const char* nom, const std::string& texte,
                       const QRect& place) {
  auto* b = new TXeSkinCheckBox(parent);
  b->setObjectName(QLatin1String(nom));
  b->SetCaption(texte);
  b->setGeometry(place);
  return b;
}

// The one open window, or null. The QPointer clears itself when Qt destroys the window, so the
// deferred deletion in closeEvent needs no reset here; it is returned by reference so that
// AfficherCalcul can store the new window in it.
QPointer<TFicheCalculRencontres>& OuverteCalcul() {
  static QPointer<TFicheCalculRencontres> fiche;
  return fiche;
}

}  // namespace

// Keeps a reference to the calculator, which must therefore outlive the window. The check boxes
// get their values in FormShow, not here, so they are read afresh each time the window is shown.
TFicheCalculRencontres::TFicheCalculRencontres(QWidget* owner, TCalculateurRencontres& calculateur)
    : TXeSkinFormArrondie(owner), calculateur_(calculateur) {
  setObjectName(QStringLiteral("FicheCalculRencontres"));
  SetCaption(Traduire("FicCalculRencontresTitre"));
  QWidget* c = Client();
  LabelTitre = LibelleCalcul(c, "LabelTitre", "", QRect(12, 8, 420, 20));
  QFont gras = LabelTitre->font();
  gras.setBold(true);
  LabelTitre->setFont(gras);

  PanelResultats = GroupeCalcul(c, "PanelResultats", Traduire("FicCalcuResultats"), QRect(8, 32, 424, 186));
  QWidget* r = PanelResultats;
  LabelTotal = LibelleCalcul(r, "LabelTotal", Traduire("FicCalculRencontresSession"), QRect(300, 20, 110, 18));
  LabelExtraites =
      LibelleCalcul(r, "LabelExtraites", Traduire("FicCalculRencontresExtraites"), QRect(180, 20, 110, 18));
  LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelExtraites->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Each row holds the addresses of three label members, so the loop below both creates the
  // widgets and fills those members. A counter row added here also needs its values written in
  // ActualiserCompteurs.
  struct TLigne {
    QLabel** Titre;
    const char* NomTitre;
    const char* Cle;
    QLabel** Ext;
    const char* NomExt;
    QLabel** Tot;
    const char* NomTot;
  } lignes[] = {
      {&LabelEchecs, "LabelEchecs", "FicCalculRencontresEchecs", &LabEchecsExt, "LabEchecsExt",
       &LabEchecsTot, "LabEchecsTot"},
      {&LabelVerrous, "LabelVerrous", "FicCalculRencontresVerrous", &LabVerrousExt,
       "LabVerrousExt", &LabVerrousTot, "LabVerrousTot"},
      {&LabelPoses, "LabelPoses", "FicCalculRencontresPoses", &LabPosesExt, "LabPosesExt",
       &LabPosesTot, "LabPosesTot"},
      {&LabelReste, "LabelReste", "FicCalculRencontresReste", &LabResteExt, "LabResteExt",
       &LabResteTot, "LabResteTot"},
  };
  // The four rows start at 42, 64, 86 and 108, leaving y at 130; the label that follows then sits
  // at 134 and the gauge at 158, ending at 176 inside the 186-high panel. One more row would need
  // a taller panel.
  int y = 42;
  for (const TLigne& l : lignes) {
    *l.Titre = LibelleCalcul(r, l.NomTitre, Traduire(l.Cle), QRect(12, y, 160, 18));
    *l.Ext = CompteurCalcul(r, l.NomExt, QRect(180, y, 110, 18));
    *l.Tot = CompteurCalcul(r, l.NomTot, QRect(300, y, 110, 18));
    y += 22;
  }
  LabelCoursAReclasser = LibelleCalcul(r, "LabelCoursAReclasser", Traduire("FicCalculRencontresAReclasser"),
                                 QRect(12, y + 4, 160, 18));
  LabelAReclasser = LibelleCalcul(r, "LabelAReclasser", "", QRect(180, y + 4, 110, 18));
  // Without this the label would not paint the green or white Window colour that Progression puts
  // in its palette.
  LabelAReclasser->setAutoFillBackground(true);
  GaugeCalculateur = new TXebsSkinGauge(r);
  GaugeCalculateur->setObjectName(QStringLiteral("GaugeCalculateur"));
  GaugeCalculateur->ShowProgressText = true;
  GaugeCalculateur->setGeometry(12, y + 28, 400, 18);

  GroupBoxCompacter =
      GroupeCalcul(c, "GroupBoxCompacter", Traduire("FicCalculRencontresCompacter"), QRect(8, 224, 424, 66));
  CheckBoxCompacterPourProfs = CocheCalcul(GroupBoxCompacter, "CheckBoxCompacterPourProfs",
                                     Traduire("FicCalculRencontresPourProfs"), QRect(12, 18, 400, 20));
  CheckBoxCompacterPourParents =
      CocheCalcul(GroupBoxCompacter, "CheckBoxCompacterPourParents",
            Traduire("FicCalculRencontresPourParents"), QRect(12, 40, 400, 20));
  // The two compaction boxes write to the preferences of the current base as soon as they are
  // clicked, whereas the stop on failure below goes straight to the calculator and does not mark
  // the base as modified.
  CheckBoxCompacterPourProfs->OnClick = [this](TXeCustomCBRB& b) {
    PreferenceCompacter(true, b.Checked());
  };
  CheckBoxCompacterPourParents->OnClick = [this](TXeCustomCBRB& b) {
    PreferenceCompacter(false, b.Checked());
  };
  GroupBoxOptions =
      GroupeCalcul(c, "GroupBoxOptions", Traduire("FicCalculRencontresOptions"), QRect(8, 296, 424, 44));
  CheckBoxArretSur1erEchec = CocheCalcul(GroupBoxOptions, "CheckBoxArretSur1erEchec",
                                   Traduire("FicCalcuArretEchec"), QRect(12, 18, 400, 20));
  CheckBoxArretSur1erEchec->OnClick = [this](TXeCustomCBRB& b) {
    calculateur_.ArretAuPremierEchec = b.Checked();
  };

  BoutonAnnuler = ControlesFiches::Bouton(c, "BoutonAnnuler", Traduire("FicCalculRencontresFermer"),
                                          0, QRect(176, 348, 120, 26));
  BoutonLancerCalcul = ControlesFiches::Bouton(c, "BoutonLancerCalcul",
                                               Traduire("FicCalcuLancerCalcul"), 0,
                                               QRect(306, 348, 126, 26));
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
  connect(BoutonLancerCalcul, &QPushButton::clicked, this, [this] { BoutonLancerCalculClick(); });
  SetClientSize(440, 382);
}

// A window destroyed while shown must still give the other windows and the timers back. It is done
// here because, once this destructor has ended, a hide by the base class no longer reaches this
// class's hideEvent.
TFicheCalculRencontres::~TFicheCalculRencontres() {
  if (montree_) FormHide();
}

// The flag lets FormShow run once per showing, so that each suspension is matched by one
// restoration in FormHide.
void TFicheCalculRencontres::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  if (!montree_) FormShow();
}

void TFicheCalculRencontres::hideEvent(QHideEvent* e) {
  TXeSkinFormArrondie::hideEvent(e);
  if (montree_) FormHide();
}

// Refused during a run, because the launch handler is still on the stack and uses this object when
// the calculator returns. Otherwise deletion is deferred with deleteLater, since the object is
// still handling its own event.
void TFicheCalculRencontres::closeEvent(QCloseEvent* e) {
  if (enCours_) {
    e->ignore();
    return;
  }
  TXeSkinFormArrondie::closeEvent(e);
  deleteLater();
}

void TFicheCalculRencontres::FormShow() {
  montree_ = true;
  WinArchivageEtSauvegarde::SuspendreMinuteries();
  desactivees_.Desactiver(this);
  // The boxes are set without notification so that loading the stored values does not go through
  // the click handlers, which would mark the base as modified.
  CheckBoxArretSur1erEchec->SetCheckedSansNotification(calculateur_.ArretAuPremierEchec);
  const std::uint8_t compactage = WinPreference::InfosBaseCourante().CalculRencontres;
  CheckBoxCompacterPourProfs->SetCheckedSansNotification(
      (compactage & FicParametrePlacementRencontre::CompacterPourProfs) != 0);
  CheckBoxCompacterPourParents->SetCheckedSansNotification(
      (compactage & FicParametrePlacementRencontre::CompacterPourParents) != 0);
  // The current session may not exist: the title then stays without label and day, and the launch
  // button is disabled, which gives the focus to the other button.
  const std::uint32_t session = RSR::SessionRencontreCourante();
  std::string titre = Traduire("FicCalculRencontresRencDeLaSession");
  if (const TSessionRencontre* s = RSR::Unite().Vue().Si(session)) {
    titre += ' ';
    titre += s->Libelle.str();
    titre += ' ';
    titre += Traduire("FicCalculRencontresDu");
    titre += ' ';
    titre += RSR::JourSessionRencontreEnChaine(session);
  }
  LabelTitre->setText(VersQString(titre));
  BoutonLancerCalcul->setEnabled(RSR::ExisteSessionRencontre(session) && !WinFichier::EnConsultation());
  (BoutonLancerCalcul->isEnabled() ? BoutonLancerCalcul : BoutonAnnuler)->setFocus();
  // Kind 4 ignores the refresh interval, so the counters are right as soon as the window appears.
  Progression(4);
}

// Undoes FormShow in reverse order: windows first, then timers.
void TFicheCalculRencontres::FormHide() {
  montree_ = false;
  desactivees_.Reactiver();
  WinArchivageEtSauvegarde::RetablirMinuteries();
}

// Changes one bit in place and leaves the others alone. With a bit worth 2, for example, a stored
// 1 becomes 3 when ticked, and 3 goes back to 1 when unticked. The cast is needed because the bit
// operators work on int.
void TFicheCalculRencontres::PreferenceCompacter(bool professeurs, bool valeur) {
  std::uint8_t& compactage = WinPreference::InfosBaseCourante().CalculRencontres;
  const std::uint8_t bit = professeurs ? FicParametrePlacementRencontre::CompacterPourProfs
                                       : FicParametrePlacementRencontre::CompacterPourParents;
  compactage = static_cast<std::uint8_t>(valeur ? compactage | bit : compactage & ~bit);
  WinFichier::SignalerBaseModifiee();
}

// Recounts the whole session, then updates gauge and labels. Without a current session everything
// shows zero.
void TFicheCalculRencontres::ActualiserCompteurs() {
  compteurs_ = {};
  nombreExtraites_ = 0;
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (RSR::ExisteSessionRencontre(session))
    RRE::ParcourirRencontresDeLaSession(session, [&] {
      const TRencontre& r = *RRE::Unite().Tampon();
      // Besides the meetings that need not be held, this drops states beyond NonPlace, which keeps
      // the index below within compteurs_. Returning false lets the walk go on to the next
      // meeting.
      if (RRE::RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur) || r.Etat > NonPlace)
        return false;
      ++compteurs_[r.Etat].Session;
      if (r.EstExtraite) {
        ++compteurs_[r.Etat].Extraites;
        ++nombreExtraites_;
      }
      return false;
    });
  GaugeCalculateur->SetMinValue(0);
  GaugeCalculateur->SetMaxValue(nombreExtraites_);
  // Progress covers the extracted meetings and counts whatever is no longer unplaced, failures and
  // locked ones included: with 20 extracted and 5 still unplaced, the gauge stands at 15 of 20.
  GaugeCalculateur->SetValue(nombreExtraites_ - compteurs_[NonPlace].Extraites);
  auto ecrire = [](QLabel* l, std::int32_t n) { l->setText(QString::number(n)); };
  ecrire(LabEchecsExt, compteurs_[EnEchec].Extraites);
  ecrire(LabEchecsTot, compteurs_[EnEchec].Session);
  // Two states, Impose and ToujoursPose, are shown together as locked.
  ecrire(LabVerrousExt, compteurs_[Impose].Extraites + compteurs_[ToujoursPose].Extraites);
  ecrire(LabVerrousTot, compteurs_[Impose].Session + compteurs_[ToujoursPose].Session);
  ecrire(LabPosesExt, compteurs_[Pose].Extraites);
  ecrire(LabPosesTot, compteurs_[Pose].Session);
  ecrire(LabResteExt, compteurs_[NonPlace].Extraites);
  ecrire(LabResteTot, compteurs_[NonPlace].Session);
  // Restarts the interval that Progression checks. The repaint is immediate because the
  // calculation holds the handler, and a plain update would wait for the event loop.
  dernierAffichage_ = MaintenantCalcul();
  repaint();
}

// Called by the calculator during a run, and by FormShow with 4. Kinds 0 and 4 refresh the
// counters, 1 shows the number waiting to be judged again, 2 follows the improvement phase; other
// values do nothing.
void TFicheCalculRencontres::Progression(int genre) {
  switch (genre) {
    case 0:
    case 4:
      // An open waiting window means the improvement phase was under way: it is closed and the
      // counters are refreshed without regard to the interval.
      if (patience_) {
        patience_->Masquer();
        patience_.reset();
        ActualiserCompteurs();
      } else if (genre == 4 || MaintenantCalcul() - dernierAffichage_ >= 100) {
        // For kind 0, at least 100 ms must have passed since the last refresh, because each one
        // walks the whole session and would slow the calculation.
        ActualiserCompteurs();
      }
      break;
    case 1: {
      const std::int32_t n = calculateur_.NombreAReevaluer();
      QPalette p = LabelAReclasser->palette();
      if (n > 0) {
        // An empty text means that nothing is shown yet, so the first count appears whatever it is
        // and turns the label green. After that only multiples of 20 are written: starting at 47,
        // the label goes to 40, then 20, and is cleared on white at 0.
        if (LabelAReclasser->text().isEmpty()) {
          p.setColor(QPalette::Window, Qt::green);
          LabelAReclasser->setText(QString::number(n));
        } else if (n % 20 == 0) {
          LabelAReclasser->setText(QString::number(n));
        }
      } else {
        LabelAReclasser->clear();
        p.setColor(QPalette::Window, Qt::white);
      }
      LabelAReclasser->setPalette(p);
      LabelAReclasser->repaint();
      break;
    }
    case 2: {
      const std::string cle = Traduire("FicCalculRencontresOptimisation");
      if (!patience_) {
        patience_ = Patience::CreerFenetrePatience(cle + "......", TXePatienceOptions{});
        patience_->Afficher();
        // The first call of the phase only opens the window and restarts the count; the refreshes
        // come with the following calls.
        compteurOptimisation_ = 0;
      } else if (++compteurOptimisation_ % 50 == 0) {
        ActualiserCompteurs();
        // The dots show that work goes on: count 50 gives one dot, 250 gives five and 300 gives
        // none again. Spaces fill the text up to six characters, so its length stays constant.
        const int points = (compteurOptimisation_ / 50) % 6;
        std::string t = cle;
        t.append(static_cast<std::size_t>(points), '.');
        t.append(static_cast<std::size_t>(6 - points), ' ');
        patience_->SetTexteInfoProgression(t);
      }
      break;
    }
    default:
      break;
  }
}

// Does nothing when the state is unchanged, so a repeated call cannot wipe out a pending interrupt
// request. A real change clears that request, and zeroing the last refresh time lets the next
// Progression(0) draw without waiting.
void TFicheCalculRencontres::DefinirEnCours(bool enCours) {
  if (enCours_ == enCours) return;
  enCours_ = enCours;
  interruptionDemandee_ = false;
  dernierAffichage_ = 0;
  BoutonLancerCalcul->setEnabled(!enCours);
  CheckBoxArretSur1erEchec->setEnabled(!enCours);
  GroupBoxCompacter->setEnabled(!enCours);
  BoutonAnnuler->SetCaption(Traduire(enCours ? "FicCalcuInterrompre" : "FicCalculRencontresFermer"));
}

void TFicheCalculRencontres::BoutonLancerCalculClick() {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  // Pending messages are handled during a run, so a second launch could arrive here before the
  // first has returned.
  if (enCours_ || !RSR::ExisteSessionRencontre(session)) return;
  DefinirEnCours(true);
  try {
    calculateur_.PlacerRencontresDeLaSession(session, *this, false);
  } catch (...) {
    // The running state must be lifted before the exception goes on, otherwise closeEvent would
    // keep refusing to close the window.
    DefinirEnCours(false);
    if (patience_) patience_->Masquer();
    patience_.reset();
    throw;
  }
  DefinirEnCours(false);
  // The run may end in the improvement phase, with no later Progression(0) to remove the waiting
  // window.
  if (patience_) {
    patience_->Masquer();
    patience_.reset();
  }
  ActualiserCompteurs();
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  // The display beside the list (the planning, the table) shows the
  // meetings placed.
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}

// One button with two roles. During a run the click is handled inside the calculator's own call,
// so the calculation stands still while the question is open; a yes merely sets the flag, and the
// calculator stops when it reads it. Any other answer leaves the flag false.
void TFicheCalculRencontres::BoutonAnnulerClick() {
  if (enCours_) {
    interruptionDemandee_ =
        VclDialogue::AfficherMessage(true, Traduire("WinCalcuVVInterromprePlacementAutomatique"),
                                     "", gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
    return;
  }
  // Hiding runs FormHide through hideEvent and so frees the other windows; close then reaches
  // closeEvent, which schedules the deletion.
  hide();
  close();
}

namespace FicCalculRencontres {

void AfficherCalcul() {
  if (OuverteCalcul()) {
    OuverteCalcul()->raise();
    return;
  }
  // Created without an owner, so its life ends through closeEvent or, at the latest, in Finaliser.
  auto* fiche = new TFicheCalculRencontres(nullptr, WinCalculRencontres::CalculateurRencontres());
  OuverteCalcul() = fiche;
  fiche->show();
}

TFicheCalculRencontres* FicheOuverte() { return OuverteCalcul().data(); }

void Initialiser() { Traduction::AjouterTextes(TextesCalcul); }

void Finaliser() {
  // Deleting null is harmless when no window is open; if one is still shown, its destructor runs
  // FormHide.
  delete OuverteCalcul().data();
  OuverteCalcul() = nullptr;
}

}  // namespace FicCalculRencontres
}  // namespace zem
