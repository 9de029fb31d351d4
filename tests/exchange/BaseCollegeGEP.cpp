/*
 * Makes the current base (slot 0) from a GEP folder that the generator has just written, then sets
 * up one course on it and takes a comparable picture of all its courses. The base has to be built
 * first, since the other two functions work on whatever the current tables hold. The set-up adds
 * links and precisions, while the picture only reads, so pictures taken before and after an
 * operation show what it changed.
 */
#include "BaseCollegeGEP.h"

#include <algorithm>
#include <cstdint>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "framework/FIO.h"
#include "generateur/DossierGep.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/repartition/WinRepar.h"
#include "store/Xi.h"

namespace zem::tests {

bool ConstruireBaseDuDossierGEPDuCollege(const std::string& dossier, std::string& erreur) {
  namespace G = GEPdeDBF;
  generateur::NouvelleBase(0);
  G::DefinirEtablissementImport(0);
  generateur::TBaseGeneree base;
  if (!generateur::Generer(1, generateur::College(), base, &erreur) || !generateur::AjouterFormations(base, &erreur))
    return false;
  if (!generateur::DonnerIdentiteEtablissement(false)) {
    erreur = "no identity for the establishment";
    return false;
  }
  const std::string gep = FIO::JoindreChemin(dossier, "College-GEP");
  if (!generateur::EcrireDossierGep(gep, base, nullptr, &erreur)) return false;
  // Making the base again drops the generated records, so what follows comes from the folder
  // alone.
  generateur::NouvelleBase(0);
  WinPreference::InfosBaseCourante().PlacesParHeure = 1;
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  std::uint32_t etablissement = 0;
  // Each step runs only if the one before it succeeded. The result is kept instead of returned at
  // once, so that the catalogue is freed and both global settings are put back to 0 on failure
  // too.
  const bool lu = G::ConstruireCatalogueGEP(gep, true) && G::EtablissementDeLImport(gep, etablissement, 0) &&
                  G::LireFichiersGEP();
  if (lu) ZemDeGEP::ConstruireBaseDepuisGEP();
  G::LibererCatalogueGEP();
  GEPStruc::OperationGEP = 0;
  G::DefinirEtablissementImport(0);
  if (!lu) {
    erreur = "the GEP folder was not read";
    return false;
  }
  // Only the first record counts; with an empty table the denominator stays as it was.
  if (auto c = WinConstanteGEP::Unite().Vue().Curseur(0); c.Suivant())
    WinPreference::InfosBaseCourante().DenominateurAlternance = c->NombreSemaines;
  return true;
}

namespace {

namespace RC = WinRelationCoursRessource;

// RelationsDuCours gives link numbers, so teachers and classes can be compared only after this
// lookup.
std::uint32_t Ressource(std::uint32_t lien) { return RC::Unite().Valeur(lien, &TRelationCoursRessource::Ressource); }

}  // namespace

// One walk finds both teachers, and the second can come only from a course met after the chosen
// one. If course 3 has teacher 7 and two classes, course 4 teacher 7 and course 5 teacher 9, the
// result is course 3 with teachers 7 and 9.
bool PreparerCoursDistribueDuCollege(TCoursDistribueDuCollege& d, std::string& erreur) {
  d = {};
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant() && (d.Cours == 0 || d.Second == 0);) {
    const TCours& k = WinCours::Unite().Vue()[c.Numero()];
    const std::vector<std::uint32_t> profs = RC::RelationsDuCours(c.Numero(), RC::Professeur);
    if (k.StatutCours != WinCours::Enseignement || k.Parente != WinCours::CoursSimple || profs.size() != 1)
      continue;
    const std::uint32_t p = Ressource(profs.front());
    const std::vector<std::uint32_t> classes = RC::RelationsDuCours(c.Numero(), RC::Classe);
    if (d.Cours == 0 && classes.size() == 2 && RC::RelationsDuCours(c.Numero(), RC::Groupe).empty() &&
        RC::RelationsDuCours(c.Numero(), RC::PartieDeClasse).empty()) {
      d.Cours = c.Numero();
      d.Premier = p;
      for (const std::uint32_t l : classes) d.Classes.push_back(Ressource(l));
    } else if (d.Premier != 0 && p != d.Premier) {
      d.Second = p;
    }
  }
  if (d.Cours == 0 || d.Second == 0) {
    erreur = "no course of one teacher over two classes, or no second teacher";
    return false;
  }
  // Taken while the course still has a single teacher link, so front() can only be the first
  // teacher's.
  const std::uint32_t lienPremier = RC::RelationsDuCours(d.Cours, RC::Professeur).front();
  if (!RC::CreerRelation(d.Cours, d.Second, RC::Professeur, WinCours::Unite().Vue()[d.Cours].DomainePotentiel)) {
    erreur = "the second teacher refused";
    return false;
  }
  // Read straight after the creation, while the new link is still the current record. The
  // precisions then cross over: the first teacher loses Classes[1] and the second loses
  // Classes[0].
  const std::uint32_t lienSecond = RC::Unite().NumeroCourant();
  // A teacher's precision withdraws that class from his share.
  if (!WinPrecision::CreerPrecision(lienPremier, d.Cours, d.Premier, d.Classes[1], RC::Classe) ||
      !WinPrecision::CreerPrecision(lienSecond, d.Cours, d.Second, d.Classes[0], RC::Classe)) {
    erreur = "a precision refused";
    return false;
  }
  if (!WinCours::AllerAuCours(d.Cours)) return false;
  WinCours::Unite().Tampon()->ModeRepartition = WinRepar::ModeSimple;
  // The buffer is written first and the course made current again, because the mode check judges
  // the current course.
  if (!Xi::Modifier(WinCours::Unite().Handle()) || !WinCours::AllerAuCours(d.Cours) ||
      !WinRepar::ModeCoursCourantPossible()) {
    erreur = "the simple mode does not suit the course";
    return false;
  }
  // DansDomaine is read only after this refresh.
  WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(WinPeriode::NumeroPeriodeAnneeComplete());
  if (!WinCours::Unite().Vue()[d.Cours].DansDomaine) {
    erreur = "the course is out of the year";
    return false;
  }
  return true;
}

// The course number leads each tuple, so the sort puts courses in number order whatever the
// cursor's order. One teacher, two classes and one room count as 4 links.
TEtatCoursDuCollege EtatDesCoursDuCollege() {
  TEtatCoursDuCollege etat;
  for (auto c = WinCours::Unite().Vue().Curseur(0); c.Suivant();) {
    const TCours& k = WinCours::Unite().Vue()[c.Numero()];
    std::size_t liens = 0;
    for (const std::uint8_t genre : {RC::Professeur, RC::Classe, RC::PartieDeClasse, RC::Salle})
      liens += RC::RelationsDuCours(c.Numero(), genre).size();
    etat.Cours.emplace_back(c.Numero(), k.Parente, k.CoursPere, k.ModeRepartition, k.Alternance, liens);
  }
  std::sort(etat.Cours.begin(), etat.Cours.end());
  for (auto c = WinPrecision::Unite().Vue().Curseur(0); c.Suivant();) ++etat.Precisions;
  return etat;
}

}  // namespace zem::tests
