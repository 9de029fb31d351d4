#pragma once
// The toolbox with which timetable, planning and resource-list pages are
// drawn by hand: the page state that a print form fills (margins, font
// heights, grid geometry, options), converted once to the printer's device
// pixels, and the primitives that take page coordinates, add the margins
// and draw through the program's canvas destination, with the font, brush
// and pen of the printer's canvas.
//
// Also what the prints ask of the resources and courses they draw: the
// resource of a kind at a rank in name order, and the colour of a course's
// cell, its subject's, or its site's when the base manages sites and the
// user chose site colours for the kind of resource printed.

#include <QRect>

#include <cstdint>
#include <string>

namespace zem::WinPrUtl {

// The kinds of resource a print draws.
inline constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2,
                              GenrePartie = 3, GenreSalle = 4;
// The kind of the resource being printed, set by the print before it draws
// that resource.
inline std::uint8_t GenreImprime = GenreProfesseur;

// The page state. Lengths are device pixels once ConvertirMesuresPage has
// run; before, margins and LargeurNoms are millimetres and font heights the
// program's font units.
inline std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
// Added to every x (the names column when the days of a planning are chained).
inline std::int32_t DecalageHorizontal = 0;
// Ordinary texts' font height, which every routine that changes the font
// puts back at its end; the floor of the shrinking.
inline std::int32_t HauteurTexte = 0, HauteurTexteMin = 0;
inline std::int32_t LargeurNoms = 0, HauteurNoms = 0, HauteurNomsMin = 0;
inline std::int32_t HauteurTitre = 0;
// ReduireHauteurTexte halves the gap to the floor (else loses 2).
inline bool ReductionParMoitie = true;
inline std::int32_t ZoomApercu = 100;
inline bool SansEtiquettes = false;
// The device rectangle of the last boxed label.
inline QRect RectangleEtiquette;

// What the print form sets before it draws a page.
inline std::uint8_t TypeImpression = 0;  // 0 timetable, 1 resources, 3 planning, 4 special
inline std::int32_t RessourceImprimee = 0, EleveImprime = 0;
inline bool SemaineActualisee = false, RegenerationWeb = false;
inline std::uint8_t Disposition = 0;
inline std::int32_t PremierJour = 0, DernierJour = 0, PremierePlace = 0, FinPlaces = 0,
                    NombrePlaces = 0, NombreX = 0, NombreY = 0, LargeurZone = 0,
                    HauteurZone = 0, YTitre = 0, XLibellesLignes = 0, YLibellesColonnes = 0,
                    GaucheGrille = 0, HautGrille = 0, DroiteGrille = 0, BasGrille = 0,
                    LargeurCase = 0, HauteurCase = 0;
// The flags through which the preview and the print dialogs steer a run.
inline bool ContinuerApercu = false, ZoomApercuInterdit = false, ApercuARedessiner = false,
            LancerImpressionDemandee = false, ModeHTML = false, GenerationHTML = false;
inline std::int32_t NombreCopies = 1;

// Converts the page state to device pixels for the current printer and
// orientation (once per run); with Noms, the names' settings too.
void ConvertirMesuresPage(bool Noms);
void DefinirHauteurPolice(std::int32_t Hauteur);
void FixerHauteurPolice(std::int32_t Hauteur);
// Page coordinates: x from the left margin (plus the shift), y from the top.
void EcrireTexte(std::int32_t x, std::int32_t y, const std::string& Texte);
void EcrireTexteRect(const QRect& Rect, std::int32_t x, std::int32_t y, const std::string& Texte,
                     std::uint16_t Format, std::int32_t Angle);
void TracerRectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
QRect RectanglePage(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
QRect RectanglePageVertical(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void TracerCadre(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void DeplacerA(std::int32_t x, std::int32_t y);
void TracerLigneVers(std::int32_t x, std::int32_t y);
void PreparerCanevas();
// Black (0) on a light colour, white (0xFFFFFF) on a dark one.
std::uint32_t CouleurTexteContrastee(std::uint32_t Couleur);
void TronquerALaLargeur(std::string& Texte, std::int32_t Largeur);
std::int32_t PositifOuNul(std::int32_t Valeur);
void ExtraireLigne(std::string& Texte, std::string& Ligne);
std::int32_t HauteurPiedDePage(std::int32_t Largeur, const std::string& Texte);
void ReduirePoliceALaLargeur(const std::string& Texte, std::int32_t Largeur);
void LimiterPoliceALaHauteur(const std::string& Texte, std::int32_t Limite);
bool ReduirePoliceTitre(std::int32_t Largeur, const std::string& Texte, std::int32_t& Hauteur);
bool ReduireHauteurTexte(std::int32_t Largeur, const std::string& Texte);
void EcrireEtiquette(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteCentree(std::string& Texte, std::int32_t x1, std::int32_t x2, std::int32_t y,
                            const std::string& Marque);
void EcrireEtiquetteAuDessus(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteAGauche(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrireEtiquetteAGaucheToujours(const std::string& Texte, std::int32_t x, std::int32_t y);
void EcrirePiedFixe(std::int32_t& HauteurARestaurer);

// The page state's defaults and the unit's texts.
void Initialiser();

// The resource at that rank (from 1) in its kind's name order made current;
// false (the table left without a current record) for a rank out of the
// records, and for a kind that has no table.
bool AllerALaRessourceDeRang(std::uint8_t genre, std::int32_t rang);

// The colour (0x00BBGGRR) of the current course, whose subject is the
// current record of the subjects; every table's current record kept.
std::uint32_t CouleurCoursCourant();

}  // namespace zem::WinPrUtl
