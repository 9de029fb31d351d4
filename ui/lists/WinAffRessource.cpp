/*
 * Turns a resource, given by genre and number or already current in its table, into the text shown
 * for it. The functions on a current resource choose the wording by genre, display settings and
 * work group; their by-number counterparts move the genre's table to the record, call them and put
 * the position back. Fitting to a width sits on top, trying shorter wordings before cutting
 * characters. The two walk actions unpack a caller's context and hand over to the functions that
 * append a label or insert a number, which rely on the current records of the resource and link
 * tables.
 */
#include "ui/lists/WinAffRessource.h"

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinAffRessource {

std::uint8_t ModeLibellePartie() { return WinParametreUtilisateur::Parametres().NomsParties; }

namespace {

constexpr std::uint8_t GroupeGEP = 5;

// Drops the high bit, so 0x83 and 3 both reach the genre 3 table.
TGenreRessource Genre(std::uint8_t genre) { return static_cast<TGenreRessource>(genre & 0x7F); }

// The record made current in its genre's table, the position given back after.
template <class F>
std::string SurRessource(std::uint8_t genre, std::uint32_t numero, F&& f) {
  void* h = WinRessource::TableRessource(Genre(genre));
  if (!h) return {};
  // The position is saved before the move and restored after the text is built, so a caller in the
  // middle of a walk over the same table keeps its place. A number of 0 or a record that can't be
  // reached leaves the text empty, and the position is still restored.
  Xi::SauverPosition(h);
  std::string texte;
  if (numero != 0 && Xi::AllerA(h, numero)) texte = f();
  Xi::RestaurerPosition(h);
  return texte;
}

// The mode of a part's label for a display option.
int ModePartie(std::uint8_t mode) { return mode == 1 ? 3 : mode == 2 ? 2 : 0; }

}  // namespace

bool RessourceDeLElement(std::uint32_t genreListe, std::uint32_t element, std::uint32_t& numero,
                         std::uint32_t& genre, std::uint32_t& numeroElement,
                         std::uint32_t& genreElement) {
  // The four results are cleared first, so a list kind without a provider leaves zeros behind, not
  // the caller's old values.
  numero = genre = numeroElement = genreElement = 0;
  const auto liste = WinAffichage::InfosListe(genreListe).Liste;
  return liste && liste->RecupereRessource(element, numero, genre, numeroElement, genreElement);
}

bool RessourcePremierElementSelectionne(std::uint32_t& genre, std::uint32_t& numero) {
  genre = numero = 0;
  const TypeInfosListe& infos = WinAffichage::InfosListe(WinAffichage::GenreListeCourante());
  // The empty selection is ruled out before its first value is read; selection ranks count from 1.
  if (infos.Selection.Nombre == 0 || !infos.ElementVersRessource) return false;
  return infos.ElementVersRessource(infos.Selection.Valeur(1), numero, genre);
}

std::string NomRessourceCourante(std::uint8_t genre, int modeProfesseur, int modePartie) {
  switch (genre & 0x7F) {
    case 0:
      return WinProfesseur::LibelleProfesseurCourant(modeProfesseur);
    case 1:
      return WinGroupe::NomGroupeCourant();
    case 2:
      return WinClasse::NomClasseCourante();
    case 3:
      return WinPartieDeClasse::LibellePartieDeClasseCourante(modePartie);
    case 4:
      return WinSalle::NomSalleCourante();
    default:
      return {};
  }
}

std::string NomRessource(std::uint8_t genre, std::uint32_t numero, int modeProfesseur,
                         int modePartie) {
  return SurRessource(genre, numero,
                      [&] { return NomRessourceCourante(genre, modeProfesseur, modePartie); });
}

std::string NomCourtRessourceCourante(std::uint8_t genre, int modeProfesseur) {
  // Mode 2 matters to parts only; the other genres ignore it.
  return NomRessourceCourante(genre, modeProfesseur, 2);
}

std::string LibellePartieDeClasseAffichee(std::uint8_t mode, bool indenter) {
  return (indenter ? std::string(Indentation) : std::string()) +
         WinPartieDeClasse::LibellePartieDeClasseCourante(ModePartie(mode));
}

std::string LibelleRessourceCourante(std::uint8_t genre, int modeProfesseur, bool indenter) {
  const std::uint8_t g = genre & 0x7F;
  // The order of these tests decides the label. A class or part of the genre on display takes the
  // short form without indentation, even when indenting is asked; only under another genre's
  // display does it reach the indented forms below. With classes displayed, a class is its bare
  // name; with teachers displayed, it can be indented.
  if (WinAffichage::GroupeDeTravailCourant == GroupeGEP && g == 1)
    return WinGroupe::NomGroupeCourant();
  if (g == WinAffichage::GenreRessourceAffichee || (g != 2 && g != 3))
    return NomCourtRessourceCourante(g, modeProfesseur);
  if (g == 3) return LibellePartieDeClasseAffichee(ModeLibellePartie(), indenter);
  return (indenter ? std::string(Indentation) : std::string()) + WinClasse::NomClasseCourante();
}

std::string LibelleRessource(std::uint8_t genre, std::uint32_t numero, int modeProfesseur,
                             bool indenter) {
  return SurRessource(genre, numero,
                      [&] { return LibelleRessourceCourante(genre, modeProfesseur, indenter); });
}

std::string AjusterALaLargeur(const std::string& texte, const TMesureTexte& mesure,
                              const std::string& suffixe, int largeur) {
  if (texte.empty() || !mesure) return texte;
  if (largeur <= 0) return {};
  std::string copie = texte, candidat = texte;
  // A text exactly as wide as the limit counts as too wide. The whole text is measured first, so
  // the suffix appears only once something has been removed. With 10 pixels a character, a limit
  // of 60 and "...", "Dupont12" (80) shrinks through "Dup..." (60, still refused) to "Du..." (50).
  while (!copie.empty() && mesure(candidat) >= largeur) {
    copie.pop_back();
    candidat = copie + suffixe;
  }
  // Nothing left means that even one character with the suffix was too wide, so the uncut text is
  // returned and may overflow the width.
  return copie.empty() ? texte : candidat;
}

std::string LibelleRessourceCouranteAjuste(std::uint8_t genre, const TMesureTexte& mesure,
                                           int largeur, int modeProfesseur, bool indenter) {
  std::string texte = LibelleRessourceCourante(genre, modeProfesseur, indenter);
  const std::uint8_t g = genre & 0x7F;
  // A part shown under its own genre already has its short form, so it skips the fallbacks and
  // goes straight to cutting.
  const bool partie = g == 3 && g != WinAffichage::GenreRessourceAffichee &&
                      !(WinAffichage::GroupeDeTravailCourant == GroupeGEP && g == 1);
  if (partie && mesure) {
    // Class, partition and name; then class and name; then the name alone.
    std::uint8_t m = ModeLibellePartie();
    // Starts from the mode that produced the text just measured, then goes from 1 to 2 to 0, or
    // from 2 to 0, stopping at the first form that fits. Mode 0 has nothing shorter, so the loop
    // ends there and the cut below does the rest.
    while (m != 0 && mesure(texte) >= largeur) {
      m = m == 1 ? 2 : 0;
      texte = LibellePartieDeClasseAffichee(m, indenter);
    }
  }
  return AjusterALaLargeur(texte, mesure, "...", largeur);
}

std::string LibelleRessourceAjuste(std::uint8_t genre, std::uint32_t numero,
                                   const TMesureTexte& mesure, int largeur, int modeProfesseur,
                                   bool indenter) {
  // The whole fitting runs inside the saved position, because each shorter form reads the current
  // part again.
  return SurRessource(genre, numero, [&] {
    return LibelleRessourceCouranteAjuste(genre, mesure, largeur, modeProfesseur, indenter);
  });
}

void AjouterLibelleRessourceCourante(std::uint8_t genre, bool court,
                                     const TypeDomaineHebdomadaire& semaines,
                                     std::uint8_t& genres, std::string& texte) {
  const std::uint8_t g = genre & 0x7F;
  // The set holds one bit per genre: a class (2) adds 4, a part (3) adds 8. Its eight bits have
  // room for genres 0 to 7 only, hence the guard.
  if (g <= 7) genres = static_cast<std::uint8_t>(genres | (1u << g));
  if (!texte.empty()) texte += ", ";
  texte += court ? NomCourtRessourceCourante(g, 0) : LibelleRessourceCourante(g, 2, false);
  // The links are counted only for a resource that may occur more than once; the count concerns
  // the current course, which must therefore be set beforehand. Three links append " (3)", a
  // single one appends nothing.
  if (WinRessource::NombreDOccurencesRessourceCourante(Genre(g)) > 1) {
    void* h = WinRessource::TableRessource(Genre(g));
    const std::uint32_t n = WinRelationCoursRessource::NombreMaxLiensRessourceCoursCourant(
        g, h ? Xi::NumeroCourant(h) : 0, semaines, false);
    if (n > 1) texte += Format(" (%d)", static_cast<std::int64_t>(n));
  }
}

void AjouterNumeroRessourceDuLien(std::uint8_t, bool, const TypeDomaineHebdomadaire&,
                                  std::uint8_t, TListeNumeros& liste) {
  const void* h = WinRelationCoursRessource::Unite().Handle();
  // A current number of 0 means no link is current, so the record behind the handle isn't read and
  // the list stays as it was.
  if (!h || Xi::NumeroCourant(h) == 0) return;
  Traces::InsererTrie(static_cast<const TRelationCoursRessource*>(h)->Ressource, liste);
}

bool ActionAjouterLibelle(TInfosRessourceParcourue& infos) {
  // The cast is unchecked: Donnees must be null or point to a TContexteLibelles. Without a text to
  // append to, nothing is done.
  auto* c = static_cast<TContexteLibelles*>(infos.Donnees);
  if (!c || !c->Texte) return false;
  // Works on a local copy so that a caller with no interest in the genres can leave that pointer
  // null; otherwise the bits already set are kept and the new one is written back.
  std::uint8_t genres = c->Genres ? *c->Genres : 0;
  AjouterLibelleRessourceCourante(static_cast<std::uint8_t>(infos.Genre), false, c->Semaines,
                                  genres, *c->Texte);
  if (c->Genres) *c->Genres = genres;
  return false;
}

bool ActionAjouterNumero(TInfosRessourceParcourue& infos) {
  auto* c = static_cast<TContexteLibelles*>(infos.Donnees);
  if (!c || !c->Liste) return false;
  // The number comes from the current link and not from infos, so the walk must have made that
  // link current; the other arguments are ignored by the callee.
  AjouterNumeroRessourceDuLien(static_cast<std::uint8_t>(infos.Genre), false, c->Semaines, 0,
                               *c->Liste);
  return false;
}

void Initialiser() {
  // Blocks name a teacher in mode 0 and never indent. The by-number form is used, so drawing a
  // block leaves the resource tables where they were.
  InfosBlocs::Services.LibelleAjuste = [](std::uint8_t genre, std::uint32_t numero,
                                          const std::function<int(const std::string&)>& mesure,
                                          int largeur) {
    return LibelleRessourceAjuste(genre, numero, mesure, largeur, 0, false);
  };
}

void Finaliser() { InfosBlocs::Services.LibelleAjuste = nullptr; }

}  // namespace zem::WinAffRessource
