#pragma once
// Printers for the tests of the hand-drawn prints: a system of printers
// whose drivers write their jobs as PDF into memory, one of them without a
// device mode, installed in place of the system's.

#include <QBuffer>
#include <QPdfWriter>

#include <memory>
#include <string>
#include <vector>

#include "print/framework/vclprint.h"

namespace zem::tests {

class TTravailMemoire : public vclprint::TTravailImpression {
 public:
  explicit TTravailMemoire(const TModeImprimante* mode) : ecrivain_(&tampon_) {
    tampon_.open(QIODevice::WriteOnly);
    ecrivain_.setResolution(600);
    QPageLayout page = mode ? vclprint::MiseEnPage(*mode)
                            : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF());
    ecrivain_.setPageLayout(page);
  }
  QPagedPaintDevice* Peripherique() override { return &ecrivain_; }

 private:
  QBuffer tampon_;
  QPdfWriter ecrivain_;
};

class TPiloteDeTest : public vclprint::TPiloteImprimante {
 public:
  TPiloteDeTest(std::string nom, bool avecMode, std::uint16_t supplement = 0)
      : nom_(std::move(nom)), avecMode_(avecMode), supplement_(supplement) {}
  std::string Nom() const override { return nom_; }
  bool ModeCourant(TModeImprimante& mode) const override {
    if (!avecMode_) return false;
    mode = vclprint::NouveauMode(nom_, 9, 2100, 2970, 1, 1);
    // The driver's own bytes after the fixed part.
    vclprint::Ecrire16(mode, vclprint::PosSupplement, supplement_);
    for (std::uint16_t i = 0; i < supplement_; ++i) mode.push_back(static_cast<std::uint8_t>(i + 1));
    return true;
  }
  int Resolution() const override { return 600; }
  std::unique_ptr<vclprint::TTravailImpression> CommencerTravail(
      const std::string&, const TModeImprimante* mode) override {
    ++travaux;
    return std::make_unique<TTravailMemoire>(mode);
  }
  int travaux = 0;

 private:
  std::string nom_;
  bool avecMode_;
  std::uint16_t supplement_;
};

// Installs printers "Laser" (default, with 8 driver bytes), "Jet" and
// "Sans mode" (whose driver gives no device mode) as the system's, over a
// printer object afresh.
void InstallerImprimantesDeTest(const std::string& parDefaut = "Laser");
// The index of a printer in the list, -1 when it is not there.
int IndiceImprimante(const std::string& nom);

}  // namespace zem::tests
