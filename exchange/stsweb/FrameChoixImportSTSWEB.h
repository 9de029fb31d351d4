#pragma once
// The choice of the kinds of national data a build or a second base takes
// from the staff-and-services file: a skinned dialog holding this frame,
// whose answer becomes the record tables the reader leaves out. The classes
// and the groups carry the services; the services' teachers are kept only
// with the teachers.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/skin/XeSkinFrame.h"

namespace zem {

class TImportExport;
class TXeCustomCBRB;
class TXeSkinCheckBox;
class TXeSkinCheckBoxGroupBox;

class TFrameChoixImportSTSWEB : public TXeSkinFrame {
  Q_OBJECT

 public:
  // The bits of the answer.
  enum : std::uint32_t {
    ChoixMEF = 1,
    ChoixEnseignants = 2,
    ChoixClasses = 4,
    ChoixGroupes = 8,
    ChoixServices = 16,
    ChoixEnseignantsDesServices = 32,
  };

  explicit TFrameChoixImportSTSWEB(QWidget* parent = nullptr);

  bool ChargerRessource() override;
  std::string NomClasse() const override { return "TFrameChoixImportSTSWEB"; }

  // The kinds chosen, as bits.
  std::uint32_t Choix() const;

  QWidget* LabelExplication = nullptr;
  TXeSkinCheckBox* CheckMEF = nullptr;
  TXeSkinCheckBox* CheckEnseignant = nullptr;
  TXeSkinCheckBox* CheckClasse = nullptr;
  TXeSkinCheckBox* CheckGroupes = nullptr;
  TXeSkinCheckBoxGroupBox* CheckServices = nullptr;
  TXeSkinCheckBox* CheckAvecEnseignants = nullptr;

  void XeSkinFrameCreate();
  void CheckClasseClick();
  void CheckEnseignantClick();
  void CheckGroupesClick();
  void CheckServicesCBClick();
  void CheckServicesSurActivation();
};

namespace FrameChoixImportSTSWEB {

// The record tables left out when the kinds of those bits are not chosen,
// in the order of the bits.
std::vector<std::string> TablesExclues(std::uint32_t choix);
// The choice asked in the dialog: validated, the tables of every kind not
// chosen are added to the run's tables left out and the answer is true;
// cancelled or closed, false and the run's tables are left as they were.
bool DemanderChoixImport(TImportExport& importExport);

void Initialiser();
void Finaliser();

}  // namespace FrameChoixImportSTSWEB
}  // namespace zem
