/*
 * Shows the automatic save and archive settings of the base and writes each change straight back
 * through the pointers that Archivage::Champs() hands out. The constructor builds the controls,
 * fills them from those settings and connects the signals last, so filling never counts as an
 * edit. Save changes reprogram the timers and go through FicParametre::SignalerModification.
 * Archive changes end in ArchivageModifie, which redraws the archive panel, reprograms the timers
 * and calls Archivage::ModifierArchivage. No value is held in the page itself: the controls are a
 * view that ActualiserPanelArchivage can rebuild at any time.
 */
#include "calendar/ecrans/FicParametreSauvegarde.h"

#include <QFileDialog>
#include <QSignalBlocker>
#include <charconv>

#include "calendar/ecrans/FicParametre.h"
#include "framework/Traduction.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "store/WinFichier.h"
#include "store/WinOldFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Keys on the left are what the code passes to Traduire, and the page title and tab name come from
// here too. A key renamed here must be renamed at its point of use, since nothing ties the two at
// compile time.
const Traduction::TTexte TextesFicParametreSauvegarde[] = {
    {"FicParametrePreferencesSauvegardeEtArchivage", "Sauvegarde et archivage"},
    {"FicParametrePreferencesSauvegardeTitre", "Sauvegarde et archivage de la base"},
    {"FicParametrePreferencesSauvegardeActiverSauvegarde", "Activer la sauvegarde automatique"},
    {"FicParametrePreferencesSauvegardeFichierSauvegarde", "Fichier de sauvegarde :"},
    {"FicParametrePreferencesSauvegardeFrequenceSauvegarde", "Sauvegarder"},
    {"FicParamPrefGenerales05Min", "toutes les 5 minutes"},
    {"FicParamPrefGenerales10Min", "toutes les 10 minutes"},
    {"FicParamPrefGenerales30Min", "toutes les 30 minutes"},
    {"FicParamPrefGenerales1h", "toutes les heures"},
    {"FicParametrePreferencesSauvegardeActiverArchivage", "Activer l'archivage automatique"},
    {"FicParametrePreferencesSauvegardeAChaqueOuverture", "À chaque ouverture de la base"},
    {"FicParametrePreferencesSauvegardePremiereOuverture",
     "À la première ouverture de la base de chaque journée"},
    {"FicParametrePreferencesSauvegardeFrequenceArchivage", "Une fois par jour à"},
    {"FicParametrePreferencesSauvegardeArchivageSiOuvert", "(si le programme est ouvert)"},
    {"FicParametrePreferencesSauvegardeRepertoireArchivage", "Répertoire d'archivage :"},
    {"FicParametrePreferencesSauvegardeParcourir", "Parcourir..."},
    {"FicParametrePreferencesSauvegardeNombreArchives", "Nombre d'archives conservées :"},
    {"FicParametrePreferencesSauvegardeTitreParcourir", "Choisir le répertoire d'archivage"},
};

using Traduction::Traduire;
namespace Archivage = WinArchivageEtSauvegarde;

// The path shown in the label, shortened to its width; the whole path as
// its hint when it was.
void MontrerChemin(QLabel* label, const std::string& chemin) {
  // The width test runs with the label's own font and present width, so the label must have its
  // geometry before this is called, and the call must be repeated whenever that width changes.
  const QFontMetrics mesure(label->font());
  const int largeur = label->width();
  const std::string court = FicParametre::AbregerChemin(chemin, [&](const std::string& t) {
    return mesure.horizontalAdvance(VersQString(t)) <= largeur;
  });
  label->setText(VersQString(court));
  // An empty hint removes one left from an earlier, longer path. Comparing the shortened text with
  // the whole path is what tells whether anything was cut.
  label->setToolTip(court == chemin ? QString() : VersQString(chemin));
}

}  // namespace

TFicheParametreSauvegarde::TFicheParametreSauvegarde(QWidget* owner) : TXeSkinFrame(owner) {
  using ControlesFiches::Case;
  using ControlesFiches::Label;
  setObjectName(QStringLiteral("FicheParametreSauvegarde"));
  // The label pointers have no initial value, so a resize handled while the page is being built
  // would use them before they exist. The flag keeps resizeEvent and the click handlers idle until
  // it is cleared below.
  initialisation_ = true;
  const Archivage::TChampsArchivage c = Archivage::Champs();
  FicParametre::TitrePage(this, Traduire("FicParametrePreferencesSauvegardeTitre"));

  GroupBoxSauvegardeAuto =
      FicParametre::Groupe(this, "GroupBoxSauvegardeAuto",
                           Traduire("FicParametrePreferencesSauvegardeActiverSauvegarde"),
                           QRect(10, 40, 720, 96));
  GroupBoxSauvegardeAuto->setCheckable(true);
  GroupBoxSauvegardeAuto->setChecked(*c.SauvegardeAutomatique != 0);
  PanelSauveAuto = ControlesFiches::Panneau(GroupBoxSauvegardeAuto, "PanelSauveAuto");
  // The panel leaves 20 pixels at the top for the group's title and 2 at each side: 720 - 2 * 2 =
  // 716.
  PanelSauveAuto->setGeometry(2, 20, 716, 72);
  Label(PanelSauveAuto, "LabelDestinationSauvegarde",
        Traduire("FicParametrePreferencesSauvegardeFichierSauvegarde"), QRect(10, 4, 170, 22));
  LabelEnregistrement = Label(PanelSauveAuto, "LabelEnregistrement", "", QRect(180, 4, 520, 22));
  // Shown only once the label has its 520 pixels, as the path is cut to that width.
  MontrerChemin(LabelEnregistrement, WinOldFichier::CheminSecours());
  QLabel* frequence = Label(PanelSauveAuto, "LabelFrequenceSauvegarde",
                            Traduire("FicParametrePreferencesSauvegardeFrequenceSauvegarde"),
                            QRect(10, 38, 100, 22));
  ComboDelaiSauvegarde = new QComboBox(PanelSauveAuto);
  ComboDelaiSauvegarde->setObjectName(QStringLiteral("ComboDelaiSauvegarde"));
  // The caption takes the width of its translated text, and the list is placed 10 pixels after it,
  // so a longer translation pushes the list right instead of being covered by it.
  frequence->adjustSize();
  ComboDelaiSauvegarde->setGeometry(10 + frequence->width() + 10, 36, 220, 24);
  // The position in this list is the value stored in DelaiSauvegarde, so the order of the keys is
  // part of the saved data: entries may be added at the end but not reordered.
  for (const char* cle : {"FicParamPrefGenerales05Min", "FicParamPrefGenerales10Min",
                          "FicParamPrefGenerales30Min", "FicParamPrefGenerales1h"})
    ComboDelaiSauvegarde->addItem(VersQString(Traduire(cle)));
  // A stored index past the four entries shows the third one, every 30 minutes. The stored value
  // itself is left as it is until the user picks an entry.
  ComboDelaiSauvegarde->setCurrentIndex(*c.DelaiSauvegarde <= 3 ? *c.DelaiSauvegarde : 2);
  ComboDelaiSauvegarde->setEnabled(*c.SauvegardeAutomatique != 0);

  GroupBoxArchivageAuto =
      FicParametre::Groupe(this, "GroupBoxArchivageAuto",
                           Traduire("FicParametrePreferencesSauvegardeActiverArchivage"),
                           QRect(10, 146, 720, 230));
  // Whether the box is ticked is not set here: ActualiserPanelArchivage does it below with the
  // rest of the group.
  GroupBoxArchivageAuto->setCheckable(true);
  // The group's own box turns archiving on and off; the controls inside it
  // follow the setting rather than the box.
  QWidget* frequenceArchivage =
      ControlesFiches::Panneau(GroupBoxArchivageAuto, "PanelFrequenceArchivage");
  frequenceArchivage->setGeometry(2, 20, 716, 96);
  // The three moments are separate bits of ModesArchivage, not alternatives, so several boxes can
  // be ticked together.
  CBArchivageALOuverture =
      Case(frequenceArchivage, "CBArchivageALOuverture",
           Traduire("FicParametrePreferencesSauvegardeAChaqueOuverture"), 0, QRect(10, 4, 600, 22));
  CBArchivageUneFoisALOuverture =
      Case(frequenceArchivage, "CBArchivageUneFoisALOuverture",
           Traduire("FicParametrePreferencesSauvegardePremiereOuverture"), 2,
           QRect(10, 32, 600, 22));
  CBArchivageQuotidien =
      Case(frequenceArchivage, "CBArchivageQuotidien",
           Traduire("FicParametrePreferencesSauvegardeFrequenceArchivage"), 1,
           QRect(10, 60, 170, 22));
  PanelSaisieArchivageHeure = new QTimeEdit(frequenceArchivage);
  PanelSaisieArchivageHeure->setObjectName(QStringLiteral("PanelSaisieArchivageHeure"));
  PanelSaisieArchivageHeure->setDisplayFormat(QStringLiteral("HH:mm"));
  PanelSaisieArchivageHeure->setGeometry(185, 59, 80, 24);
  LabelSuiteCBArchivage =
      Label(frequenceArchivage, "LabelSuiteCBArchivage",
            Traduire("FicParametrePreferencesSauvegardeArchivageSiOuvert"), QRect(275, 60, 400, 22));
  QWidget* repertoire = ControlesFiches::Panneau(GroupBoxArchivageAuto, "PanelRepertoireArchivage");
  repertoire->setGeometry(2, 120, 716, 104);
  LabelArchivageRepertoire =
      Label(repertoire, "LabelArchivageRepertoire",
            Traduire("FicParametrePreferencesSauvegardeRepertoireArchivage"), QRect(10, 4, 200, 22));
  LabelRepertoireArchivage =
      Label(repertoire, "LabelRepertoireArchivage", "", QRect(10, 30, 560, 22));
  BtnParcourir = new QPushButton(VersQString(Traduire("FicParametrePreferencesSauvegardeParcourir")),
                                 repertoire);
  BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
  BtnParcourir->setGeometry(580, 28, 120, 26);
  LabelNombreArchive =
      Label(repertoire, "LabelNombreArchive",
            Traduire("FicParametrePreferencesSauvegardeNombreArchives"), QRect(10, 66, 220, 22));
  PanelSaisieNbreArchive = ControlesFiches::Saisie(repertoire, "PanelSaisieNbreArchive", 2, false,
                                                   QRect(235, 64, 40, 24));
  // Fills the whole archive group while no signal is connected yet, then lets the handlers and
  // resizeEvent work.
  ActualiserPanelArchivage();
  initialisation_ = false;

  // clicked and activated are raised by the user's action and not by setChecked or
  // setCurrentIndex, so refreshing the controls from the settings does not come back here as a
  // change.
  connect(GroupBoxSauvegardeAuto, &QGroupBox::clicked, this,
          &TFicheParametreSauvegarde::SauvegardeAutomaticClick);
  connect(ComboDelaiSauvegarde, &QComboBox::activated, this,
          &TFicheParametreSauvegarde::ComboDelaiSauvegardeChange);
  connect(GroupBoxArchivageAuto, &QGroupBox::clicked, this,
          &TFicheParametreSauvegarde::CBArchivageAutomatiqueClick);
  // The bit is captured by value, because the inner handler outlives both this helper and the
  // constructor.
  const auto mode = [this](QCheckBox* cb, std::uint8_t bit) {
    connect(cb, &QCheckBox::clicked, this, [this, bit](bool coche) { CBArchivageModeClick(bit, coche); });
  };
  mode(CBArchivageALOuverture, Archivage::ArchivageAChaqueOuverture);
  mode(CBArchivageQuotidien, Archivage::ArchivageQuotidien);
  mode(CBArchivageUneFoisALOuverture, Archivage::ArchivagePremiereOuvertureDuJour);
  connect(PanelSaisieArchivageHeure, &QTimeEdit::editingFinished, this, [this] {
    // The setting counts minutes since midnight: 13:45 gives 13 * 60 + 45 = 825.
    const QTime t = PanelSaisieArchivageHeure->time();
    SaisirHeureArchivage(t.hour() * 60 + t.minute());
  });
  connect(PanelSaisieNbreArchive, &QLineEdit::editingFinished, this,
          [this] { SaisirNombreArchives(DepuisQString(PanelSaisieNbreArchive->text())); });
  connect(BtnParcourir, &QPushButton::clicked, this, &TFicheParametreSauvegarde::BtnParcourirClick);
}

void TFicheParametreSauvegarde::resizeEvent(QResizeEvent* e) {
  TXeSkinFrame::resizeEvent(e);
  // The paths are shortened to the labels' widths.
  if (!initialisation_) {
    MontrerChemin(LabelEnregistrement, WinOldFichier::CheminSecours());
    MontrerChemin(LabelRepertoireArchivage, Archivage::DossierArchives());
  }
}

// Brings the archive group in line with the stored settings. It is called after each change and
// after a refused number, so it must not itself cause an edit.
void TFicheParametreSauvegarde::ActualiserPanelArchivage() {
  const Archivage::TChampsArchivage c = Archivage::Champs();
  // The controls inside the group can be used only when archiving is on and the base is not open
  // for consultation; the group's own tick shows the setting in both cases.
  const bool actif = *c.ArchivageAutomatique != 0 && !WinFichier::EnConsultation();
  const bool quotidien = (*c.ModesArchivage & Archivage::ArchivageQuotidien) != 0;
  const QSignalBlocker b0(GroupBoxArchivageAuto);
  GroupBoxArchivageAuto->setChecked(*c.ArchivageAutomatique != 0);
  // A checkable group disables its children when unticked: they are set
  // again below, as the setting says.
  CBArchivageALOuverture->setChecked((*c.ModesArchivage & Archivage::ArchivageAChaqueOuverture) != 0);
  CBArchivageUneFoisALOuverture->setChecked(
      (*c.ModesArchivage & Archivage::ArchivagePremiereOuvertureDuJour) != 0);
  CBArchivageQuotidien->setChecked(quotidien);
  {
    const QSignalBlocker b1(PanelSaisieArchivageHeure);
    // A time outside the day would make an invalid QTime, so 1500 is shown as 1439, that is 23:59,
    // while 495 gives 8:15. Only the display is clamped, not the setting.
    const int minutes = std::clamp<int>(*c.HeureArchivage, 0, 1439);
    PanelSaisieArchivageHeure->setTime(QTime(minutes / 60, minutes % 60));
  }
  MontrerChemin(LabelRepertoireArchivage, Archivage::DossierArchives());
  {
    const QSignalBlocker b2(PanelSaisieNbreArchive);
    PanelSaisieNbreArchive->setText(QString::number(*c.NombreArchives));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           CBArchivageALOuverture, CBArchivageQuotidien, CBArchivageUneFoisALOuverture,
           LabelSuiteCBArchivage, LabelArchivageRepertoire, BtnParcourir, LabelRepertoireArchivage,
           LabelNombreArchive, PanelSaisieNbreArchive})
    w->setEnabled(actif);
  // The time also needs the daily mode, since it has no meaning for the archives made at opening.
  PanelSaisieArchivageHeure->setEnabled(actif && quotidien);
}

// Compares the box with the setting first, so that the timers are reprogrammed and the change
// signalled only when the state really differs.
void TFicheParametreSauvegarde::SauvegardeAutomaticClick() {
  if (initialisation_) return;
  const Archivage::TChampsArchivage c = Archivage::Champs();
  const bool coche = GroupBoxSauvegardeAuto->isChecked();
  if (coche == (*c.SauvegardeAutomatique != 0)) return;
  *c.SauvegardeAutomatique = coche ? 1 : 0;
  // The setting is written before this call, so that the timers are programmed from the new value.
  Archivage::ProgrammerSauvegarde();
  PanelSauveAuto->setEnabled(coche);
  ComboDelaiSauvegarde->setEnabled(coche);
  FicParametre::SignalerModification();
}

void TFicheParametreSauvegarde::ComboDelaiSauvegardeChange(int indice) {
  const Archivage::TChampsArchivage c = Archivage::Champs();
  // The comparison is with the stored index, not with the entry shown. If 7 is stored, the list
  // shows entry 2; picking that entry again is a change and replaces 7 by 2.
  if (indice < 0 || indice == *c.DelaiSauvegarde) return;
  *c.DelaiSauvegarde = static_cast<std::uint16_t>(indice);
  Archivage::ProgrammerSauvegarde();
  FicParametre::SignalerModification();
}

// Common end of every archive change, to be called once the setting has been written: the panel
// and the timers both start from the stored values.
void TFicheParametreSauvegarde::ArchivageModifie() {
  ActualiserPanelArchivage();
  Archivage::ProgrammerSauvegarde();
  Archivage::ModifierArchivage();
}

void TFicheParametreSauvegarde::CBArchivageAutomatiqueClick() {
  if (initialisation_) return;
  *Archivage::Champs().ArchivageAutomatique = GroupBoxArchivageAuto->isChecked() ? 1 : 0;
  ArchivageModifie();
}

void TFicheParametreSauvegarde::CBArchivageModeClick(std::uint8_t bit, bool coche) {
  if (initialisation_) return;
  std::uint8_t& modes = *Archivage::Champs().ModesArchivage;
  // Touches one bit and leaves the others: with modes 5, clearing bit 4 gives 1 and setting bit 2
  // gives 7. The cast is needed because the operators work on int.
  modes = static_cast<std::uint8_t>(coche ? modes | bit : modes & ~bit);
  ArchivageModifie();
}

void TFicheParametreSauvegarde::SaisirHeureArchivage(int minutes) {
  std::int32_t& heure = *Archivage::Champs().HeureArchivage;
  // editingFinished also comes when the field merely loses the focus, so an unchanged time must
  // stop here or each passage through the field would count as a change.
  if (minutes < 0 || minutes > 1439 || minutes == heure) return;
  heure = minutes;
  ArchivageModifie();
}

bool TFicheParametreSauvegarde::SaisirNombreArchives(std::string_view texte) {
  std::int32_t& nombre = *Archivage::Champs().NombreArchives;
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // The text must be a number from its first to its last character. "12" and "07" pass; an empty
  // text is an error, "7a" stops before the end, "31" is out of range and "007" is too long.
  const bool valide = erreur == std::errc() && fin == texte.data() + texte.size() &&
                      texte.size() <= 2 && valeur >= 1 && valeur <= 30;
  if (valide && valeur != nombre) {
    nombre = valeur;
    ArchivageModifie();
  } else {
    // Reached for a refused text, where it puts the stored number back, and also for a valid
    // number equal to the stored one, where "07" becomes "7" again. The result is true in that
    // second case.
    ActualiserPanelArchivage();
  }
  return valide;
}

void TFicheParametreSauvegarde::ChoisirDossierArchives(const std::string& dossier) {
  if (dossier.empty()) return;
  // Kept so that a base moved elsewhere still archives where its user
  // expects: the user's default folder as none, a folder beside the base
  // from the base's folder.
  const std::string d = Archivage::DossierArchivesAStocker(dossier);
  ShortString<255>& stocke = *Archivage::Champs().DossierArchives;
  // The comparison uses the form to be stored, not the path received, because two ways of writing
  // a folder may be stored alike. A form longer than the 255 characters of the field is ignored
  // rather than cut, which would name another folder.
  if (d.size() > 255 || d == stocke.str()) return;
  stocke = ShortString<255>(d);
  ArchivageModifie();
}

void TFicheParametreSauvegarde::BtnParcourirClick() {
  const QString dossier = QFileDialog::getExistingDirectory(
      this, VersQString(Traduire("FicParametrePreferencesSauvegardeTitreParcourir")),
      VersQString(Archivage::DossierArchives()));
  // The dialog gives an empty string when it is cancelled, and the present folder is then kept.
  if (!dossier.isEmpty()) ChoisirDossierArchives(DepuisQString(dossier));
}

namespace FicParametreSauvegarde {

// The texts are added before the tab that names one of them as its title. The page itself is built
// only when the registered function is called, with the owner it is given.
void Initialiser() {
  Traduction::AjouterTextes(TextesFicParametreSauvegarde);
  FicParametre::EnregistrerOnglet(
      {"PREF", "SAUVARCH", "FicParametrePreferencesSauvegardeEtArchivage", 1,
       [](QWidget* owner) { return new TFicheParametreSauvegarde(owner); }, -1, {}});
}

}  // namespace FicParametreSauvegarde
}  // namespace zem
