/*
 * Builds the connection dialog and keeps it in step with Etat, which holds the code, the password,
 * the mode and the focus to give. Typing and clicks go to Etat, and Afficher copies the state back
 * into the controls and serves the focus request. Validation gives an OK result only when Etat
 * accepts the entry. AfficherDialogue creates, shows and releases the form held in the
 * EcranConnexion pointer; it is reached through WinConnexion::Services between Initialiser and
 * Finaliser.
 */
#include "ui/store/FicConnexion.h"

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "ui/store/ControlesFiches.h"
#include "store/VclProtocole.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

constexpr int LargeurConnexion = 200;

}  // namespace

TEcranConnexion::TEcranConnexion(QWidget* owner) : TXeSkinFormArrondie(owner) {
  using namespace ControlesFiches;
  setObjectName(QStringLiteral("EcranConnexion"));
  SetCaption(Traduction::Traduire("FicConnexionTitre"));
  QWidget* c = Client();

  Panel3 = new QWidget(c);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  RBModeAdministrateur = new QRadioButton(QStringLiteral("Mode administratif"), Panel3);
  RBModeAdministrateur->setObjectName(QStringLiteral("RBModeAdministrateur"));
  RBModeAdministrateur->setGeometry(8, 8, LargeurConnexion - 16, 20);
  PanelModeAdmin = new QWidget(Panel3);
  PanelModeAdmin->setObjectName(QStringLiteral("PanelModeAdmin"));
  PanelModeAdmin->setGeometry(22, 30, LargeurConnexion - 30, 58);
  LUserName = Label(PanelModeAdmin, "LUserName", Traduction::Traduire("FicConnexionCode") + " :",
                    QRect(0, 4, 84, 18));
  PUserName = new QWidget(PanelModeAdmin);
  PUserName->setObjectName(QStringLiteral("PUserName"));
  PUserName->setGeometry(86, 0, 50, 22);
  EditUserName = Saisie(PUserName, "EditUserName", 3, false, QRect(0, 0, 50, 22));
  LPassword = Label(PanelModeAdmin, "LPassword",
                    Traduction::Traduire("FicConnexionMotDePasse") + " :", QRect(0, 34, 84, 18));
  PPassword = new QWidget(PanelModeAdmin);
  PPassword->setObjectName(QStringLiteral("PPassword"));
  // 200 - 30 - 86 = 84 pixels, so the field ends at the right edge of its 170-pixel panel.
  PPassword->setGeometry(86, 30, LargeurConnexion - 30 - 86, 22);
  EditPassword = Saisie(PPassword, "EditPassword", 32, true, PPassword->rect());
  RBModeEnseignant =
      new QRadioButton(VersQString(Traduction::Traduire("FicConnexionModeEnseignant")), Panel3);
  RBModeEnseignant->setObjectName(QStringLiteral("RBModeEnseignant"));
  RBModeEnseignant->setProperty(ProprieteTag, 1);
  RBModeEnseignant->setGeometry(8, 94, LargeurConnexion - 16, 20);
  Panel3->setGeometry(0, 0, LargeurConnexion, 120);

  Panel4 = new QWidget(c);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setGeometry(0, Panel3->height(), LargeurConnexion, 41);
  BAnnuler = Bouton(Panel4, "BAnnuler", Traduction::Traduire("WinConstAnnuler"), mrCancel,
                    QRect(10, 8, 75, 25));
  BAnnuler->Cancel = true;
  // Carries mrNone because BValiderClick sets the result itself, once Etat has checked the entry.
  BValider = Bouton(Panel4, "BValider", Traduction::Traduire("WinConstValider"), mrNone,
                    QRect(10 + 75 + 4, 8, 75, 25));
  BValider->SetDefault(true);
  SetClientSize(LargeurConnexion, Panel3->height() + Panel4->height());

  // The radio buttons set up from the entry chosen last time.
  Etat.FormCreate();
  RBModeAdministrateur->setChecked(!Etat.ModeEnseignant);
  RBModeEnseignant->setChecked(Etat.ModeEnseignant);
  Afficher();

  for (QRadioButton* rb : {RBModeAdministrateur, RBModeEnseignant})
    connect(rb, &QAbstractButton::clicked, this, &TEcranConnexion::CBChoixDuMode);
  connect(BValider, &QAbstractButton::clicked, this, &TEcranConnexion::BValiderClick);
  // textEdited comes from the user's editing alone, so the setText below does not call this
  // handler again. setText sends the cursor to the end, hence the position saved and put back.
  connect(EditUserName, &QLineEdit::textEdited, this, [this](const QString& texte) {
    // Shown upper-cased as it is typed.
    const int curseur = EditUserName->cursorPosition();
    Etat.Code = MajusculesAnsi(DepuisQString(texte));
    EditUserName->setText(VersQString(Etat.Code));
    EditUserName->setCursorPosition(curseur);
  });
  // The password reaches Etat as it is typed; BValiderClick does not read this field.
  connect(EditPassword, &QLineEdit::textEdited, this,
          [this](const QString& texte) { Etat.SaisirMotDePasse(DepuisQString(texte)); });
  // Returning true keeps Return from going further, where it could press the default button before
  // a password is typed.
  filtre_ = new TFiltre(this, [this](QObject*, QEvent* e) {
    if (!EstEntree(e)) return false;
    Etat.SaisirCode(DepuisQString(EditUserName->text()));
    Afficher();
    return true;
  });
  EditUserName->installEventFilter(filtre_);
}

TEcranConnexion::~TEcranConnexion() {
  // The fields destroyed with the form still send events.
  delete filtre_;
}

void TEcranConnexion::showEvent(QShowEvent* e) {
  TXeSkinFormArrondie::showEvent(e);
  FormShow();
}

void TEcranConnexion::FormShow() {
  Etat.FormShow();
  Afficher();
}

void TEcranConnexion::CBChoixDuMode() {
  Etat.CBChoixDuMode(RBModeEnseignant->isChecked());
  Afficher();
}

void TEcranConnexion::ClickOnPanel(QWidget* panel) {
  QLineEdit* saisie = panel == PUserName ? EditUserName : EditPassword;
  // Before the dialog is shown its panels report themselves as not visible too, so a hidden panel
  // is refused only once the dialog is on screen.
  if (!panel->isVisible() && isVisible()) return;
  saisie->setFocus();
  saisie->selectAll();
}

void TEcranConnexion::BValiderClick() {
  Etat.Code = MajusculesAnsi(DepuisQString(EditUserName->text()));
  // A refusal gives mrNone, which is no closing result; Afficher then shows the state and moves
  // the focus if Etat asks for it.
  SetModalResult(Etat.BValiderClick() ? mrOk : mrNone);
  Afficher();
}

void TEcranConnexion::Afficher() {
  PanelModeAdmin->setEnabled(Etat.PanelAdminActif);
  LUserName->setEnabled(Etat.PanelAdminActif);
  LPassword->setEnabled(Etat.PanelAdminActif);
  PUserName->setVisible(Etat.PanelAdminActif);
  PPassword->setVisible(Etat.PanelAdminActif);
  // Written only when different, as setText would move the cursor.
  if (EditUserName->text() != VersQString(Etat.Code)) EditUserName->setText(VersQString(Etat.Code));
  // The state's password is not written into the field: the field is only emptied once Etat holds
  // none.
  if (Etat.MotDePasseSaisi().Vide()) EditPassword->clear();
  const WinConnexion::TFocusConnexion focus = Etat.Focus;
  // Cleared once read, so that a later Afficher does not move the focus again.
  Etat.Focus = WinConnexion::TFocusConnexion::Aucun;
  if (focus == WinConnexion::TFocusConnexion::Code) ClickOnPanel(PUserName);
  if (focus == WinConnexion::TFocusConnexion::MotDePasse) ClickOnPanel(PPassword);
}

void TEcranConnexion::done(int resultat) {
  // Empties the field whatever the result, so the typed password does not stay in it until the
  // form is released.
  EditPassword->clear();
  TXeSkinFormArrondie::done(resultat);
}

namespace FicConnexion {

void AfficherDialogue() {
  VclProtocole::CreerFiche(EcranConnexion, FenetreDeRattachement());
  EcranConnexion->SetXeSkinData(Habillage(1));
  EcranConnexion->SetCaption(Traduction::Traduire("FicConnexionChoixEntree"));
  EcranConnexion->ShowModal();
  VclProtocole::LibererFiche(EcranConnexion);
}

void Initialiser() { WinConnexion::Services.AfficherDialogue = &AfficherDialogue; }

void Finaliser() {
  WinConnexion::Services.AfficherDialogue = nullptr;
  // A dialog still waiting for its release goes with the module.
  VclProtocole::LibererFiche(EcranConnexion);
  delete EcranConnexion;
  EcranConnexion = nullptr;
}

}  // namespace FicConnexion
}  // namespace zem
