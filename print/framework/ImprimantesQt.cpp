/*
 * Fills three entries of vclprint::Services with functions built on Qt: the list of printers, the
 * question for a PDF file name and the page set-up dialog. The list wraps each QPrinterInfo in a
 * driver object, which creates a temporary QPrinter to answer about layout, resolution or margins,
 * and starts jobs that own a QPrinter of their own. Layouts pass between Qt and the device mode
 * through MiseEnPage one way and AppliquerMiseEnPage the other.
 */
#include "print/framework/ImprimantesQt.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"

namespace zem::ImprimantesQt {

namespace {

// A job on a system printer.
class TTravailQt : public vclprint::TTravailImpression {
 public:
  TTravailQt(const QPrinterInfo& info, const std::string& titre, const TModeImprimante* mode)
      : imprimante_(info, QPrinter::HighResolution) {
    imprimante_.setDocName(VersQString(titre));
    if (mode) {
      imprimante_.setPageLayout(vclprint::MiseEnPage(*mode));
      // The field is taken as signed 16 bits: 0xFFFF becomes -1 and, like 0, leaves the printer's
      // own copy count alone.
      const int copies = static_cast<std::int16_t>(vclprint::Lire16(*mode, vclprint::PosCopies));
      if (copies > 0) imprimante_.setCopyCount(copies);
    }
  }
  QPagedPaintDevice* Peripherique() override { return &imprimante_; }
  void Abandonner() override { imprimante_.abort(); }

 private:
  // Peripherique lends a pointer to this member, so the device must not be used once the job is
  // destroyed.
  QPrinter imprimante_;
};

class TPiloteQt : public vclprint::TPiloteImprimante {
 public:
  explicit TPiloteQt(QPrinterInfo info) : info_(std::move(info)) {}
  std::string Nom() const override { return DepuisQString(info_.printerName()); }
  bool ModeCourant(TModeImprimante& mode) const override {
    QPrinter p(info_, QPrinter::HighResolution);
    // What the caller had in the mode is lost: a new one is built, then the printer's default
    // layout is written over it.
    mode = vclprint::NouveauMode(Nom(), 9, 2100, 2970, 1, 1);
    vclprint::AppliquerMiseEnPage(mode, p.pageLayout());
    return true;
  }
  int Resolution() const override {
    // Asked at every measure: the driver is asked once.
    if (resolution_ == 0) {
      QPrinter p(info_, QPrinter::HighResolution);
      resolution_ = p.resolution();
    }
    return resolution_;
  }
  QMargins Marges(const TModeImprimante* mode) const override {
    QPrinter p(info_, QPrinter::HighResolution);
    if (mode) p.setPageLayout(vclprint::MiseEnPage(*mode));
    const QRect page = p.pageLayout().fullRectPixels(p.resolution());
    const QRect imprimable = p.pageLayout().paintRectPixels(p.resolution());
    // QRect's right and bottom are the last pixel inside, on both rectangles, so the differences
    // need no correction: a page over 0 to 4959 with a printable area over 100 to 4859 gives 100
    // on each side.
    return QMargins(imprimable.left() - page.left(), imprimable.top() - page.top(),
                    page.right() - imprimable.right(), page.bottom() - imprimable.bottom());
  }
  std::unique_ptr<vclprint::TTravailImpression> CommencerTravail(
      const std::string& titre, const TModeImprimante* mode) override {
    return std::make_unique<TTravailQt>(info_, titre, mode);
  }
  const QPrinterInfo& Info() const { return info_; }

 private:
  QPrinterInfo info_;
  // Zero means not asked yet; mutable because the const Resolution fills it.
  mutable int resolution_ = 0;
};

vclprint::TImprimantesSysteme ImprimantesSysteme() {
  vclprint::TImprimantesSysteme s;
  for (const QPrinterInfo& i : QPrinterInfo::availablePrinters())
    s.Pilotes.push_back(std::make_shared<TPiloteQt>(i));
  s.ParDefaut = DepuisQString(QPrinterInfo::defaultPrinterName());
  return s;
}

std::string NomFichierPdf(const std::string& titre) {
  const QString nom = QFileDialog::getSaveFileName(
      nullptr, QString(), VersQString(titre) + QStringLiteral(".pdf"),
      QStringLiteral("PDF (*.pdf)"));
  return DepuisQString(nom);
}

// The page set-up stands for the driver's own dialog: paper and orientation.
bool Proprietes(vclprint::TPiloteImprimante& pilote, TModeImprimante& mode) {
  QPrinter p(QPrinter::HighResolution);
  // A driver of another class has no QPrinterInfo to name, so the dialog's printer is set to PDF
  // output instead.
  if (auto* qt = dynamic_cast<TPiloteQt*>(&pilote))
    p.setPrinterName(qt->Info().printerName());
  else
    p.setOutputFormat(QPrinter::PdfFormat);
  p.setPageLayout(vclprint::MiseEnPage(mode));
  QPageSetupDialog dialogue(&p);
  // On a cancelled dialog the mode keeps its former values.
  if (dialogue.exec() != QDialog::Accepted) return false;
  vclprint::AppliquerMiseEnPage(mode, p.pageLayout());
  return true;
}

}  // namespace

void Initialiser() {
  vclprint::Services.ImprimantesSysteme = &ImprimantesSysteme;
  vclprint::Services.NomFichierPdf = &NomFichierPdf;
  vclprint::Services.Proprietes = &Proprietes;
}

// Resets the whole structure, beyond the three entries set above.
void Finaliser() { vclprint::Services = vclprint::TServicesImprimante{}; }

}  // namespace zem::ImprimantesQt
