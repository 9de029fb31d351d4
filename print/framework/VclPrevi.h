#pragma once
// The sheet miniature of the print windows; the e-mail choice of the
// timetable prints, kept with the user's settings:
// print every timetable (ImprimerTout) and e-mail a copy to those who asked
// for e-mail (DoublerParMail). The timetable print sends by e-mail when
// DoublerParMail or not ImprimerTout, and prints every page when
// ImprimerTout, else only the pages of those without an address.

#include <QColor>
#include <QFrame>
#include <QRect>

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Version.h"

class QPainter;

namespace zem {

// The small picture of a sheet on the print windows: the paper in its
// orientation, the margins dotted, the header and footer lines and the
// timetables, lists or planning blocks laid out as the print lays them out.
// It shows no data: the labels of its two axes are given.
class TVisualisation : public QFrame {
  Q_OBJECT
 public:
  enum TFormat { Portrait, Paysage };
  enum TOrientation { Abscisse, Ordonnee };
  enum TTypeDessin { EmploiDuTemps, Planning, Liste, ListeZEM };
  enum TypeCouleurCoursPrevi {
    PreviCouleurSans, PreviCouleurFondSite, PreviCouleurTexteSite, PreviCouleurFondMatiere,
    PreviCouleurTexteMatiere, PreviCouleurFondUni
  };
  enum TypeAffichageHorairesPrevi {
    PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence
  };

  explicit TVisualisation(QWidget* owner = nullptr);

  // Each setter repaints only on a change; the counts of miniatures refuse
  // anything below 1.
  void SetHauteurPage(int v);
  void SetLargeurPage(int v);
  void SetMargeGauche(int v);
  void SetMargeDroite(int v);
  void SetMargeHaut(int v);
  void SetMargeBas(int v);
  void SetNombreX(int v);
  void SetNombreY(int v);
  void SetNombreRessources(int v);
  void SetPiedDePage(bool v);
  void SetFormat(TFormat v);
  void SetOrientation(TOrientation v);
  void SetTypeDessin(TTypeDessin v);
  void SetItems1(const std::vector<std::string>& v);
  void SetItems2(const std::vector<std::string>& v);
  void SetLibellePiedDePage(const std::string& v);
  void SetAfficheLaDate(bool v);
  void SetAfficheLeNumeroPage(bool v);
  void SetAfficheNomDeLabase(bool v);
  void SetAfficheQuadrillage(bool v);
  void SetAfficheDemiPension(bool v);
  void SetAfficheRecreationMatin(bool v);
  void SetAfficheRecreationSoir(bool v);
  void SetCommentaireTitre(const std::string& v);
  void SetHorairesAffiches(TypeAffichageHorairesPrevi v);
  void SetColorierUneLigneSurDeux(bool v);

  int HauteurPage = 297, LargeurPage = 210;
  int MargeGauche = 0, MargeDroite = 0, MargeBas = 0, MargeHaut = 0;
  int NombreX = 1, NombreY = 1, NombreRessources = 0;
  bool PiedDePage = false;
  QColor CouleurFond = Qt::white, CouleurMarge = Qt::red, CouleurFont = QColor(0, 0, 128),
         CouleurDemiPension = QColor(0, 255, 0), CouleurRecreation = Qt::yellow;
  TFormat Format = Portrait;
  TOrientation Orientation = Abscisse;
  TTypeDessin TypeDessin = EmploiDuTemps;
  std::vector<std::string> Items1, Items2;
  std::string LibellePiedDePage;
  bool AfficheLaDate = false, AfficheLeNumeroPage = false, AfficheNomDeLabase = false,
       AfficheQuadrillage = false;
  // Kept for the window, not drawn.
  TypeCouleurCoursPrevi CouleurCoursTemoin = PreviCouleurFondMatiere;
  QColor CouleurFondUni = QColor(0xFF, 0xFF, 0x80);
  bool AfficheDemiPension = true, AfficheRecreationMatin = true, AfficheRecreationSoir = true;
  std::string CommentaireTitre;
  TypeAffichageHorairesPrevi HorairesAffiches = PreviHorairesSurGrille;
  bool ColorierUneLigneSurDeux = false;
  std::function<void()> OnPaint;

  // Screen pixels a millimetre of the sheet, and the sheet.
  double Rapport = 1;
  QRect Feuille;
  int BordGauche() const;
  int BordDroit() const;
  int BordHaut() const;
  int BordBas() const;

  // Draws the panel's picture; with Traces, every text drawn is noted
  // ("texte x y") and every row of a miniature ("ligne y").
  void Dessiner(QPainter& p);
  std::vector<std::string>* Traces = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  template <class T>
  void Changer(T& champ, const T& valeur);
  void DessinerFeuille(QPainter& p);
  void DessinerMarges(QPainter& p);
  void DessinerPage(QPainter& p);
  void DessinerMiniature(QPainter& p, int x, int y, int w, int h);
  void DessinerPlanning(QPainter& p);
  void Texte(QPainter& p, int x, int y, const std::string& t);
  void Tracer(const std::string& t);
};

namespace VclPrevi {

inline bool ImprimerTout = true;
inline bool DoublerParMail = true;

void InitialiserOptions();
// Each flag as a block of one byte, ImprimerTout first; reading stops at the
// first block that fails. No stream: nothing, and true.
bool EcrireOptions(std::ostream* Flux);
bool LireOptions(std::istream* Flux);
// The two bytes as an old settings file of version 9.0.0.0 or later holds
// them; an older file holds none (true, nothing read).
bool LireOptionsAncienFormat(std::istream& Flux, const TypeVersion& VersionFichier);

// The settings file's preview section.
void Initialiser();
void Finaliser();

}  // namespace VclPrevi
}  // namespace zem
