#include "ui/skin/XePatience.h"

#include "ui/skin/XeEcranPatience.h"

#include <QApplication>
#include <QWindow>

#include <memory>

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patienc3.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

namespace {

const Traduction::TTexte TextesXePatience[] = {
    {"XePatienceInterrompre", "&Interrompre"},
};

}  // namespace

TXeCustomPatience::TXeCustomPatience(QWidget* owner, const std::string& Message,
                                     TXePatienceOptions Options, const TXebsSkinData* Skin)
    : TXeSkinFormArrondie(owner), options_(Options) {
  setObjectName(QStringLiteral("FichePatience"));
  SetXeSkinData(Skin ? Skin : Habillage(1));
  PanelTitre()->SetBoutonFermer(false);
  QWidget* c = Client();
  const bool interruption = Options.Contient(XePOAvecInterruption);
  LabelMessage = new QLabel(c);
  LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
  LabelMessage->setTextFormat(Qt::PlainText);
  LabelMessage->setWordWrap(true);
  LabelMessage->setAlignment(Qt::AlignCenter);
  LabelMessage->setFont(GetXeSkinData()->Police(true));
  LabelMessage->setGeometry(10, 8, 320, 36);
  LabelInfoProgression = new QLabel(c);
  LabelInfoProgression->setObjectName(QStringLiteral("LabelInfoProgression"));
  LabelInfoProgression->setTextFormat(Qt::PlainText);
  LabelInfoProgression->setAlignment(Qt::AlignCenter);
  LabelInfoProgression->setGeometry(10, 44, 320, 16);
  Jauge = new QProgressBar(c);
  Jauge->setObjectName(QStringLiteral("Jauge"));
  Jauge->setGeometry(10, 62, 320, 16);
  int hauteur = 86;
  if (interruption) {
    BoutonInterrompre = new TXebsSkinButton(c);
    BoutonInterrompre->setObjectName(QStringLiteral("BoutonInterrompre"));
    BoutonInterrompre->SetCaption(Traduction::Traduire("XePatienceInterrompre"));
    BoutonInterrompre->setGeometry(120, 86, 100, 25);
    connect(BoutonInterrompre, &QAbstractButton::clicked, this, [this] {
      if (interrompu_ || (ConfirmerInterruption && !ConfirmerInterruption())) return;
      interrompu_ = true;
    });
    hauteur = 118;
  }
  SetClientSize(340, hauteur);
  setFixedSize(size());
  SetCaption(Message);
  MettreAJourJauge();
}

TXeCustomPatience::~TXeCustomPatience() { Masquer(); }

void TXeCustomPatience::Afficher() {
  // Over a modal dialog, modal to that dialog alone: two windows modal to the
  // whole application hand the focus to each other without end under some
  // window managers, and the program no longer answers.
  const QWidget* dialogue = parentWidget() ? parentWidget()->window() : nullptr;
  setWindowModality(dialogue && dialogue->isModal() ? Qt::WindowModal : Qt::ApplicationModal);
  // Over a window kept above the others (the selection pop-up), kept above
  // as well, tied to it and modal to no window: a window manager that gives
  // the focus back to that window would have the program hand it to the
  // modal wait window, and so on without end.
  QWidget* active = QApplication::activeWindow();
  if (active && active != this && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    setWindowModality(Qt::NonModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    winId();
    if (windowHandle() && active->windowHandle())
      windowHandle()->setTransientParent(active->windowHandle());
  }
  if (QWidget* p = FenetrePrincipaleVisible()) move(p->frameGeometry().center() - rect().center());
  show();
  // Painted at once: the work that follows may not let the loop paint.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TXeCustomPatience::Masquer() {
  if (isVisible()) hide();
}

void TXeCustomPatience::reject() {
  // Escape and the close box do not end a wait: only the interrupt button.
}

void TXeCustomPatience::SetCaption(const std::string& texte) {
  LabelMessage->setText(VersQString(texte));
  TXeSkinFormArrondie::SetCaption(VclDialogue::PrefixeTitre());
}

void TXeCustomPatience::SetTexteInfoProgression(const std::string& texte) {
  LabelInfoProgression->setText(VersQString(texte));
}

void TXeCustomPatience::SetValeurMin(std::int32_t valeur) {
  min_ = valeur;
  valeur_ = Patience::Borner(valeur_, min_, max_);
  MettreAJourJauge();
}

void TXeCustomPatience::SetValeurMax(std::int32_t valeur) {
  max_ = valeur;
  valeur_ = Patience::Borner(valeur_, min_, max_);
  MettreAJourJauge();
}

void TXeCustomPatience::SetValeur(std::int32_t valeur) {
  valeur_ = Patience::Borner(valeur, min_, max_);
  MettreAJourJauge();
}

void TXeCustomPatience::Avancer(std::int32_t pas) {
  valeur_ = Patience::Borner(static_cast<std::int64_t>(valeur_) + pas, min_, max_);
  MettreAJourJauge();
}

void TXeCustomPatience::MettreAJourJauge() {
  if (options_.Contient(XePOInfinie)) {
    Jauge->setRange(0, 0);  // endless
    Jauge->setTextVisible(false);
    return;
  }
  Jauge->setRange(min_, std::max(min_, max_));
  const bool decroissant = options_.Contient(XePODecroissant);
  Jauge->setValue(decroissant ? max_ - (valeur_ - min_) : valeur_);
  Jauge->setTextVisible(options_.Contient(XePOChiffreProgression));
  Jauge->setFormat(decroissant || options_.Contient(XePOChiffreProgression)
                       ? QStringLiteral("%v")
                       : QStringLiteral("%p%"));
}

namespace XePatience {

void Patienter(const std::string& Message, const std::function<void()>& Travail) {
  auto fenetre = std::make_unique<TXeSkinPatience>(FenetreDeRattachement(), Message,
                                                   TXePatienceOptions{XePOInfinie}, Habillage(1));
  TAffichagePatience affichage(*fenetre);
  Travail();
}

void PatienterAvecDonnee(const std::string& Message, Patienc2::TProcedureDonnee Procedure,
                         void* Donnee) {
  Patienter(Message, [&] { Procedure(Donnee); });
}

void PatienterAvecParametre(const std::string& Message, const std::function<void()>& Methode) {
  Patienter(Message, Methode);
}

void PatienterFiche(const std::string& Message, std::int32_t Valeur,
                    const Patienc2::TMethodeValeur& Methode) {
  Patienter(Message, [&] { Methode(Valeur); });
}

void PatienterBoucle(const std::string& Message, std::int32_t Nombre,
                     const std::function<void()>& Procedure) {
  auto fenetre = std::make_unique<TXeSkinPatience>(
      FenetreDeRattachement(), Message,
      TXePatienceOptions{XePOChiffreProgression, XePODecroissant}, Habillage(1));
  fenetre->SetValeurMax(Nombre);
  TAffichagePatience affichage(*fenetre);
  // The window counts down: its value is the runs done, its figure those
  // left, refreshed every ten runs only.
  for (std::int32_t reste = Nombre; reste >= 1; --reste) {
    if (reste % 10 == 0) fenetre->SetValeur(Nombre - reste);
    Procedure();
  }
}

void PatienterBoucleAvecParametre(const std::string& Message, std::int32_t Nombre,
                                  const std::function<void(std::int32_t)>& Procedure,
                                  std::int32_t Parametre) {
  PatienterBoucle(Message, Nombre, [&] { Procedure(Parametre); });
}

void Installer() {
  Patience::DefinirProcPatience(Patienter);
  Patience::DefinirProcCreerFenetrePatience(
      [](const std::string& m, TXePatienceOptions o) -> std::unique_ptr<TFenetrePatience> {
        // The imports that keep a journal show it in the wait screen's trace.
        if (o.Contient(XePOAvecTrace))
          return XeEcranPatience::CreerFichePatience(Habillage(1), m, m,
                                                     o.Contient(XePOChiffreProgression),
                                                     o.Contient(XePOAvecInterruption), true, "");
        return std::make_unique<TXeSkinPatience>(FenetreDeRattachement(), m, o, Habillage(1));
      });
  Patienc2::DefinirProcPatience(Patienter);
  Patienc2::DefinirProcPatienceDonnee(PatienterAvecDonnee);
  Patienc2::DefinirProcPatienceMethode(PatienterAvecParametre);
  Patienc2::DefinirProcPatienceMethodeValeur(PatienterFiche);
  Patienc3::DefinirProcBoucle(PatienterBoucle);
}

void Initialiser() { Traduction::AjouterTextes(TextesXePatience); }

}  // namespace XePatience
}  // namespace zem
