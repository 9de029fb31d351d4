#pragma once
// The detail of a course's export to the marks product, in a dialog beside
// the course list: a row per course the export makes of the course (its
// duration, week label, periods, subject, classes and teachers), a refused
// course written in red with why. The frame holds the session that
// prepares the courses on the base and gives the base back as it was when
// the frame goes.

#include <cstdint>
#include <memory>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TXeSkinListe;
class TXeCustomSkinBoiteDeDialogue;

namespace WinDetailExport {
class TDetailExport;
}

class TCadreDetailCoursExportTAMREL : public TXeSkinFrame {
  Q_OBJECT

 public:
  explicit TCadreDetailCoursExportTAMREL(QWidget* parent = nullptr);
  ~TCadreDetailCoursExportTAMREL() override;
  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TCadreDetailCoursExportTAMREL"; }

  // Fills the list with the courses the export makes of the course and
  // sizes the dialog to it; true when there is a row to show.
  bool AnalyserCours(std::uint32_t cours);

  TXeSkinListe* FListeCours = nullptr;
  WinDetailExport::TDetailExport& Session() { return *session_; }

 private:
  std::unique_ptr<WinDetailExport::TDetailExport> session_;
};

namespace FicAffDetailCoursExportTAMREL {

// The dialog of a course's detail, shown (not modal, on top) at the point
// given when there is something to show; null otherwise. Deleting it gives
// the base back.
TXeCustomSkinBoiteDeDialogue* AfficherDetail(std::uint32_t cours, QWidget* owner, QPoint position);

void Initialiser();

}  // namespace FicAffDetailCoursExportTAMREL
}  // namespace zem
