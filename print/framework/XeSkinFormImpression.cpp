#include "print/framework/XeSkinFormImpression.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/FIO.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/vclprint.h"
#include "store/NetBases.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesXeSkinFormImpression[] = {
    {"XeSkinImprimanteTitreApercu", "Aperçu avant impression"},
};

}  // namespace

TXeSkinFormImpression::TXeSkinFormImpression(QWidget* parent) : TXeSkinFormArrondie(parent) {
  auto* v = new QVBoxLayout(Client());
  v->setContentsMargins(0, 0, 0, 0);
  Imprimante = new TXeSkinImprimante(Client());
  v->addWidget(Imprimante);
  Imprimante->OnClickButton = [this](int bouton) {
    if (AvantFermeture) AvantFermeture();
    Imprimante->EnregistrerParametres();
    boutonDemande_ = bouton == 3 ? 0 : bouton;
    accept();
  };
}

void TXeSkinFormImpression::Regler(const char* nom, const char* cleTitre, int largeur,
                                   int hauteur, std::int32_t numero, bool choixRessources) {
  setObjectName(VersQString(nom));
  SetCaption(Traduire(cleTitre));
  SetClientSize(largeur, hauteur);
  Imprimante->SetA_Titre(Traduire(cleTitre));
  Imprimante->DefinirNumeroImpression(numero);
  Imprimante->AfficherChoixRessources(choixRessources);
}

bool TXeSkinFormImpression::PreparerReport(TQRVCLReport& report) {
  Imprimante->CopierDans(report);
  const int lignes = Construire ? Construire(report) : 0;
  if (lignes < 0) return false;
  // A page title the user typed wins over the print's own.
  if (Imprimante->CheckTitrePage->isChecked() && !Imprimante->A_TitrePage().empty())
    report.TitrePage = Imprimante->A_TitrePage();
  return report.Preparer(static_cast<std::uint32_t>(lignes), true);
}

bool TXeSkinFormImpression::ExecuterEtLancer() {
  boutonDemande_ = 0;
  Executer();
  if (boutonDemande_ == 0) return false;
  TQRVCLReport report;
  bool imprime = false;
  if (PreparerReport(report))
    imprime = report.Lancer(boutonDemande_ == 1);
  report.LibererBandes();
  return imprime;
}

int TXeSkinFormImpression::Executer() {
  if (!MessageImpossible.empty()) {
    VclDialogue::AfficherMessage(true, MessageImpossible, Traduire("WinImpressionImpressionImpossible"),
                                 gmInformation,
                                 {mdbOk});
    return QDialog::Rejected;
  }
  return exec();
}

void TXeSkinFormImpression::showEvent(QShowEvent* e) {
  // Never smaller than its panel and the print's groups need, measured
  // once every control has its style: the sizes the prints give were
  // measured in another toolkit's fonts.
  for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
  QLayout* l = Client()->layout();
  l->invalidate();
  l->activate();
  const QSize voulue = l->totalMinimumSize().expandedTo(l->totalSizeHint().boundedTo(
      QSize(l->totalSizeHint().width(), l->totalMinimumSize().height())));
  SetClientSize(std::max(Client()->width(), voulue.width()),
                std::max(Client()->height(), voulue.height()));
  TXeSkinFormArrondie::showEvent(e);
}

namespace XeSkinFormImpression {

std::string NomEtablissement() {
  TGardePosition g(WinEtablissement::Unite());
  return WinEtablissement::AllerALEtablissementPrincipal() ? WinEtablissement::Unite().Tampon()->Nom.str()
                                                           : std::string();
}

bool Imprimer(TQRVCLReport& report, QPrinter& printer) {
  printer.setFullPage(true);
  return report.Imprimer(printer);
}

bool Lancer(TQRVCLReport& report, bool apercu, QWidget* parent) {
  if (!apercu) return ImprimerSurImprimante(report);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(report.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  printer.setCopyCount(std::max(1, report.Copies));
  QPrintPreviewDialog d(&printer, parent);
  d.setObjectName(QStringLiteral("FichePrevoir"));
  d.setWindowTitle(VersQString(Traduire("XeSkinImprimanteTitreApercu")));
  QObject::connect(&d, &QPrintPreviewDialog::paintRequested,
                   [&report](QPrinter* p) { Imprimer(report, *p); });
  d.resize(900, 1000);
  return d.exec() == QDialog::Accepted;
}

bool ImprimerSurImprimante(TQRVCLReport& report) {
  // The panel's printer: the system's current one, as "Configuration" set
  // it; the PDF entry writes into the PDF folder without asking when one
  // is set. The printer's own failures (EZemPrinter) reach the user through
  // the event loop, as those of every print.
  TZemPrinter& imprimante = ZemPrinter();
  const int i = imprimante.GetPrinterIndex();
  if (i < 0 || i >= static_cast<int>(imprimante.GetPrinters().size())) return false;
  TZemPrinterDevice& entree = imprimante.Entry(i);
  if (!entree.Pilote) return false;
  // The copies go with this job only: the printer's own settings, which the
  // other prints use, stay as they are.
  imprimante.GetCopies();  // the printer's settings read, when they were not yet
  const TModeImprimante* tenu = imprimante.ModeTenu();
  TModeImprimante mode = tenu ? *tenu : TModeImprimante{};
  vclprint::Ecrire16(mode, vclprint::PosCopies,
                     static_cast<std::uint16_t>(std::clamp(report.Copies, 1, 50)));
  // No job (the file's name not given for the PDF entry): nothing printed.
  auto travail = entree.Pilote->CommencerTravail(
      report.TitrePage.empty() ? std::string("Impression") : report.TitrePage,
      mode.empty() ? nullptr : &mode);
  if (!travail || !travail->Peripherique()) return false;
  if (report.Imprimer(*travail->Peripherique())) return true;
  travail->Abandonner();
  return false;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesXeSkinFormImpression);
  XeSkinImprimante::Initialiser();
  VclQrReport::Initialiser();
  VclQrReport::Services().Lancer = [](TQRVCLReport& report, bool apercu) {
    return Lancer(report, apercu, QApplication::activeWindow());
  };
}

}  // namespace XeSkinFormImpression
}  // namespace zem
