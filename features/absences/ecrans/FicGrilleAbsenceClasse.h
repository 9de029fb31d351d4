#pragma once
// The actualised timetable of one resource for one week: under a title and
// a week editor limited to one week, the timetable grid of the resource
// chosen in the lists beside it (a teacher, a class, a part of class, a
// group, a room, or a student: the one selected in the students' tab or
// designated in the students' list under a classes' or groups' list, shown
// through his class and parts), each course block an absence touches marked red (not
// ensured) or blue (replaced); a click on the mark opens the course as
// planned and as held. The same display serves every tab "Emploi du temps
// actualisé".

#include <cstdint>
#include <string>

#include "app/FicAffichageZEM.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "framework/Ensemble.h"

namespace zem {

class TCustomDomaine;
class TGrilleZoom;
class TXeSkinPanelTitre;

class TFicheGrilleAbsenceClasse : public TFormAffichageZEM {
  Q_OBJECT

 public:
  explicit TFicheGrilleAbsenceClasse(QWidget* parent = nullptr);
  ~TFicheGrilleAbsenceClasse() override;

  const char* ClasseFiche() const override { return "TFicheGrilleAbsenceClasse"; }
  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::int32_t mode) override;
  bool AvecBarrePeriodes() override { return false; }
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage& taille) override;
  std::string TitreAffichage() const override;

  // The resource shown (genre 0 teacher ... 4 room; 0: none) and the model;
  // in the student mode the resource is a student.
  std::uint8_t Genre() const { return genre_; }
  std::uint32_t Ressource() const { return ressource_; }
  bool ModeEleve() const { return modeEleve_; }
  const TModeleAbsenceClasse& Modele() const { return modele_; }
  // Shows a resource, as a drop from the course window does (the shown
  // part of class itself gives its class).
  void AfficherRessource(std::uint8_t genre, std::uint32_t numero);
  // The course as held at a grid place of the shown week.
  void OuvrirCours(std::uint32_t cours, std::int32_t place);

  void ObjetDomaineAbsenceSurPostModificationDomaine();
  void PanelTitreBasculeCoursClick();
  // The window of what the course blocks show, modal; the grid redrawn.
  void PanelTitreConfigurationClick();

  TXeSkinPanelTitre* PanelTitre;
  TCustomDomaine* ObjetDomaineAbsence;
  TGrilleZoom* Grille;

 private:
  void MontrerRessource(std::uint8_t genre, std::uint32_t numero);
  void MontrerEleve(std::uint32_t eleve);
  void ActualiserGrille();
  void DessinerCellule(int colonne, int ligne, const QRect& rect);
  void DefinirTitre();

  TModeleAbsenceClasse modele_;
  std::uint8_t genre_ = 0;
  std::uint32_t ressource_ = 0;
  bool avecParties_ = true, avecClasses_ = true;
  bool modeEleve_ = false;
  // The resource last dropped from the course window.
  std::uint8_t genreDepose_ = 255;
  std::uint32_t ressourceDeposee_ = 0;
  std::uint32_t periodeSauvee_ = 0;
};

namespace FicGrilleAbsenceClasse {

inline TFicheGrilleAbsenceClasse* Instance = nullptr;
// The display is entered.
inline bool AffichageAbsenceClasseActif = false;

void Initialiser();
void Finaliser();

}  // namespace FicGrilleAbsenceClasse
}  // namespace zem
