/*
 * Holds how many minutes of each AHE a teacher has, reads them from several file layouts and adds
 * them up by kind. The AHE table is reached by name and its fields by setter code, so its record
 * type is not needed here. Walks move the current link and, for most of them, the matching AHE or
 * teacher, whose position is put back at the end; the totals are built on the walk over the
 * current teacher's links. Durations are converted while a record is decoded, so the rest of the
 * code handles minutes only.
 */
#include "model/relations/WinRelationProfAHE.h"

#include <utility>

#include "framework/Times.h"
#include "framework/Version.h"
#include "model/resources/WinProfesseur.h"
#include "store/OctetsFichier.h"

namespace zem::WinRelationProfAHE {

namespace {

using R = TRelationProfAHE;

// What this table reads of an AHE (its table is known by name only): the
// fields behind its setters of the kind (0 establishment, 1 academy) and of
// the flag of the AHE that came from GEP.
constexpr std::uint8_t ChampGenreAHE = 0x06, ChampDepuisGEPAHE = 0x08;
constexpr std::int64_t GenreEtablissement = 0, GenreAcademie = 1;

// Durations before version 11 are hundredths of an hour.
bool EnMinutes(R& r) {
  // For example 150 hundredths, an hour and a half, become 90 minutes. The constant true lets a
  // decoding step return this call directly as its own result.
  r.DureeAHE = TCustomTime::CentiemesEnMinutes(r.DureeAHE);
  return true;
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONPROFAHE", CodeTable, "RelationProfAHE", "RelationProfAHE",
                    "la relationProfAHE");
  t.Modificateur(ChampDureeAHE, &R::DureeAHE);
  t.Reference(&R::AHE, "NumeroAHE", "AHE",
              {.Suppression = TSuppression::Supprimer, .Utilisation = 2, .ChampsDescription = {4}});
  t.Reference(&R::Professeur, "NumeroProf", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 13,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::AHE, 4)
      .Champ(&R::Professeur, 8)
      .Champ(&R::DureeAHE, 12);
  // Same places as the current layout; only the unit of the duration differs, hence the step after
  // decoding.
  t.Disposition(TailleFichier, AvantVersion(11))
      .Champ(&R::Ident, 0)
      .Champ(&R::AHE, 4)
      .Champ(&R::Professeur, 8)
      .Champ(&R::DureeAHE, 12)
      .ApresDecodage([](const std::uint8_t*, R& r) { return EnMinutes(r); });
  // Old-format files before version 10: the places of the AHE and of the
  // teacher (a record of the old resource table), hundredths of an hour.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&R::AHE, 0, TCopieAbsente::Refuser)
      .Constante(&R::Professeur, 0)
      .Champ(&R::DureeAHE, 8)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The constant 0 set above is replaced by the teacher that the service finds for the old
        // record number at byte 4. With no service, no teacher or the default teacher, false is
        // returned before the duration is converted.
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        r.Professeur = trouver ? trouver(OctetsFichier::Lire32(f + 4)) : 0;
        if (r.Professeur == 0 || r.Professeur == WinProfesseur::NumeroProfesseurParDefaut())
          return false;
        return EnMinutes(r);
      });
  // Old-format files of version 10 still count in hundredths of an hour, as
  // the base files of that version do; from version 11 on, minutes.
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    TUniteTable& u = Unite();
    const TypeVersion& v = Version::VersionBase;
    // A base of version 9 takes the 12-byte old layout. Version 10 has none, so it is read with
    // the 16-byte layout that converts hundredths, and version 11 with the one already in minutes.
    if (const TDisposition* ancienne = u.DispositionAncienneDe(v))
      u.LireAncienFormatSelon(*ancienne, flux, nombre, stocker);
    else
      u.LireArticlesAncienFormat(flux, nombre, stocker, &u.DispositionDe(v));
  };
  // Uniqueness keeps a teacher to one link per AHE. With the teacher leading, one teacher's links
  // lie side by side in AHE order, which ParcourirAHEDeProfesseur relies on.
  t.Index(IndexProfesseurAHE, true)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::AHE, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireProfesseur, "Professeur", &R::Professeur)
      .Decrire(DecrireAHE, "AHE", &R::AHE)
      .Decrire(DecrireDureeAHE, "DureeAHE", &R::DureeAHE);
  return std::move(t).Description();
}

// The minutes of the current teacher's links whose AHE passes the test.
std::int32_t Somme(const std::function<bool(TUniteTable& ahe, std::uint32_t numero)>& garder) {
  TUniteTable* ahe = UniteTable::Trouver("AHE");
  // No usable AHE table gives a total of 0, the same result as a teacher without links.
  if (!ahe || ahe->Brute()) return 0;
  // Added up in 64 bits and narrowed to 32 on return.
  std::int64_t somme = 0;
  ParcourirAHEDuProfesseurCourant([&] {
    const R& r = *Unite().Tampon();
    if (garder(*ahe, r.AHE)) somme += r.DureeAHE;
    return false;
  });
  return static_cast<std::int32_t>(somme);
}

// The kind is read by record number and setter code, which does not depend on the layout of the
// AHE record.
bool DeGenre(TUniteTable& ahe, std::uint32_t numero, std::int64_t genre) {
  return ahe.ValeurDuModificateur(numero, ChampGenreAHE) == genre;
}

}  // namespace

TTableDe<TRelationProfAHE>& Unite() {
  static TTableDe<TRelationProfAHE> unite(Description());
  return unite;
}

// The AHE comes first here, while CreerRelationProfAHE takes the teacher first; both are plain
// numbers, so the compiler does not catch a swap. The key overwrites the current buffer even when
// the search fails.
bool AllerALaRelationProfAHE(std::uint32_t ahe, std::uint32_t professeur) {
  R* r = Unite().Tampon();
  if (!r) return false;
  r->AHE = ahe;
  r->Professeur = professeur;
  return Unite().ChercherExact(IndexProfesseurAHE);
}

bool AllerALaRelationProfAHEDuProfesseurCourant(std::uint32_t ahe) {
  return AllerALaRelationProfAHE(ahe, WinProfesseur::Unite().NumeroCourant());
}

// The three tests come before Creer, so a refused link leaves the table as it was.
bool CreerRelationProfAHE(std::uint32_t professeur, std::uint32_t ahe, std::int32_t duree) {
  if (!WinProfesseur::ExisteProfesseur(professeur) ||
      professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !UniteTable::ExisteDans("AHE", ahe))
    return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.AHE = ahe;
    r.DureeAHE = duree;
  });
}

bool ParcourirAHEDeProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  TUniteTable* ahe = UniteTable::Trouver("AHE");
  if (!Unite().Handle() || !ahe || !ahe->Handle()) return false;
  // The walk makes each AHE current for the action; the guard restores the caller's AHE on
  // leaving.
  TGardePosition garde(*ahe);
  return Unite().Parcourir(
      IndexProfesseurAHE, [&] { return ahe->AllerA(Unite().Tampon()->AHE) && action(); },
      [&] { return Unite().Tampon()->Professeur == professeur; });
}

bool ParcourirAHEDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirAHEDeProfesseur(WinProfesseur::Unite().NumeroCourant(), action);
}

// No index is led by the AHE, so this goes through the general walk over the links that refer to
// it, and adds the move to each teacher.
bool ParcourirProfesseursDeAHE(std::uint32_t ahe, const std::function<bool()>& action) {
  if (!Unite().Handle() || !WinProfesseur::Unite().Handle()) return false;
  TGardePosition garde(WinProfesseur::Unite());
  return ParcourirRelationsProfAHEDeAHE(ahe, [&] {
    return WinProfesseur::AllerAuProfesseur(Unite().Tampon()->Professeur) && action();
  });
}

bool ParcourirProfesseursDeLAHECourante(const std::function<bool()>& action) {
  TUniteTable* ahe = UniteTable::Trouver("AHE");
  return ahe && ParcourirProfesseursDeAHE(ahe->NumeroCourant(), action);
}

// Unlike its neighbours, it passes the action on as it is, without making the teacher of each link
// current.
bool ParcourirRelationsDeLAHECourante(const std::function<bool()>& action) {
  return ParcourirRelationsProfAHEDeAHECourante(action);
}

// Counts links without going to their AHE, so a link whose AHE cannot be reached counts here but
// adds nothing to the totals below.
std::uint32_t NombreDAHEDuProfesseurCourant() {
  std::uint32_t n = 0;
  ParcourirRelationsProfAHEDeProfCourante([&] {
    ++n;
    return false;
  });
  return n;
}

// With links of 120 minutes (establishment, from GEP), 60 (establishment, not from GEP) and 45
// (academy), this gives 180, the next two 120 and 60, and the academy total 45.
std::int32_t DureeAHEEtablissementDuProfesseurCourant() {
  return Somme([](TUniteTable& a, std::uint32_t n) { return DeGenre(a, n, GenreEtablissement); });
}

std::int32_t DureeAHEEtablissementGEPDuProfesseurCourant() {
  return Somme([](TUniteTable& a, std::uint32_t n) {
    return DeGenre(a, n, GenreEtablissement) && a.ValeurDuModificateur(n, ChampDepuisGEPAHE) != 0;
  });
}

// The exact complement of the GEP test, so this total and the previous one add up to the whole
// establishment total.
std::int32_t DureeAHEEtablissementHorsGEPDuProfesseurCourant() {
  return Somme([](TUniteTable& a, std::uint32_t n) {
    return DeGenre(a, n, GenreEtablissement) && a.ValeurDuModificateur(n, ChampDepuisGEPAHE) == 0;
  });
}

std::int32_t DureeAHEAcademieDuProfesseurCourant() {
  return Somme([](TUniteTable& a, std::uint32_t n) { return DeGenre(a, n, GenreAcademie); });
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationProfAHE
