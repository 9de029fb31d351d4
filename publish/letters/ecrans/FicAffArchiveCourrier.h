#pragma once
// The display of the letters sent (Courriers > Courriers > "Courriers
// envoyés"): the letters of one kind of addressee (students, teachers or
// guardians) over a period, the chosen letter shown read-only beside the
// list; for students the totals by class and by student at three levels,
// a total's group expanded or collapsed by a double click. The selected
// letters are reprinted or deleted (files and records), and one opened full
// screen to be printed again or changed and archived as a new letter.
// Reprint and delete are not offered in consultation.
//
// The kind of addressee, the period and each kind's two sort columns are
// kept while the program runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FicAffichageZEM.h"
#include "framework/DateHeure.h"

class QLabel;

namespace zem {

class TEditeurCourrier;
class TFrameChoixDates;
class TWinCourrier;
class TXeSkinListe;
class TXeSkinPanelTitre;
class TXebsSkinButton;
class TXebsSkinComboBox;
class TXeFlatBoutonImage;

class TFicheArchiveCourrier : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheArchiveCourrier(QWidget* parent = nullptr);
  ~TFicheArchiveCourrier() override;

  const char* ClasseFiche() const override { return "TFicheArchiveCourrier"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  std::string TitreAffichage() const override;

  void CBoxProfEleveChange();
  void BtnStatNivClick();
  void ListeArchiveDblClick();
  void ListeArchiveSurTrierColonnes(int curseurs);
  void ListeArchiveSurSelection();
  void BtnReImprimerClick();
  void BtnSupprimerClick();
  void BtnPleinEcranClick();

  // The kind shown, its level, the selection (row records, ascending).
  std::uint8_t Genre() const;
  std::uint32_t Niveau() const { return niveau_; }
  const std::vector<std::uint32_t>& Selection() const { return selection_; }
  // The letter shown beside the list.
  TWinCourrier& Lettre() { return *lettre_; }

  QWidget* PanelArchiveCourrier;
  TXeSkinPanelTitre* PanelTitre;
  QWidget* PanelDates;
  TFrameChoixDates* FrameDates;
  TXebsSkinComboBox* CBoxProfEleve;
  QWidget* PanelListeArchive;
  TXeSkinListe* ListeArchive;
  QWidget* PanelAffichageCourrier;
  TXebsSkinButton* BtnReImprimer;
  TXebsSkinButton* BtnSupprimer;
  TXeFlatBoutonImage* BtnPleinEcran;
  QWidget* PanelFondPage;
  QLabel* LabelFondPage;
  TEditeurCourrier* WPRichText1;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DefinirColonnes();
  void AppliquerNiveau();
  void CalculerCleTri(int cle);
  void ReappliquerSelection();
  void AfficherCourrierSelectionne();
  void AfficherMessageFond(const std::string& texte);
  void Disposer();
  void PeriodeChangee(TDateTime debut, TDateTime fin);

  std::uint32_t niveau_ = 0;
  std::vector<std::uint32_t> selection_;
  std::unique_ptr<TWinCourrier> lettre_;
  bool interne_ = false;
};

namespace FicAffArchiveCourrier {

inline TFicheArchiveCourrier* Instance = nullptr;
// What the display keeps while the program runs.
struct TEtat {
  std::uint8_t Genre = 2;
  TDateTime Debut = 0, Fin = 0;
  // Each kind's two sort columns (teachers 0, guardians 1, students 2).
  std::string Tris[3][2] = {{"ColArcProfesseur", "ColArcDateCourrier"},
                            {"ColArcDestinataire", "ColArcDateCourrier"},
                            {"ColArcClasse", "ColArcEleve"}};
};
TEtat& Etat();

void Initialiser();
void Finaliser();

}  // namespace FicAffArchiveCourrier
}  // namespace zem
