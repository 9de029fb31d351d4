/*
 * Keeps the links between teachers and subjects and works out which subjects are a teacher's main
 * ones. The computation takes one teacher at a time: it clears the old totals and flags, adds up
 * the places of the courses taught, turns to the staff data hook if no course gave a subject, then
 * flags the links with the greatest total. The modifying routines act on the current link, so each
 * step first moves the table to the link it changes. The index by descending total is what lets
 * the last step stop early.
 */
#include "model/services/WinRelationProfMatiere.h"

#include <algorithm>
#include <limits>

#include "model/services/WinRelationProfNiveau.h"
#include "framework/Crochets.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinRelationProfMatiere {

namespace {

using R = TRelationProfMatiere;

R& Courante() { return *Unite().Tampon(); }

bool ProfesseurAdmis(std::uint32_t professeur) {
  return WinProfesseur::ExisteProfesseur(professeur) &&
         professeur != WinProfesseur::NumeroProfesseurParDefaut();
}

bool MatiereAdmise(std::uint32_t matiere) {
  return UniteTable::ExisteDans("MATIERE", matiere) &&
         matiere != UniteTable::NumeroParDefautDe("MATIERE");
}

// The old resource table's teacher an old-format record names.
std::uint32_t ProfesseurAncien(const std::uint8_t* f) {
  const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  const std::uint32_t rang = OctetsFichier::Lire32(f);
  // A rank of 0 or an absent hook gives teacher 0, which the decoding step then submits to
  // ProfesseurAdmis.
  return rang && trouver ? trouver(rang) : 0;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationProfMatiere", "RelationProfMatiere",
                    "la relationProfMatiere");
  t.Modificateur(ChampDureeTmp, &R::DureeTmp)
      .Modificateur(ChampMatierePrincipale, &R::MatierePrincipale);
  t.Reference(&R::Professeur, "NumeroProf", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinProfesseur::DecrireNom}});
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::Professeur, 4)
      .Champ(&R::Matiere, 8)
      .Champ(&R::DureeTmp, 12)
      .ChampBooleen(&R::MatierePrincipale, 16)
      .Zeros(17, 3);
  // Offset 0 holds a place in the old resource table, not an Ident, so the teacher is first set to
  // 0 and then found from the raw bytes once the other fields are decoded.
  t.DispositionAncienFormat(16, AvantVersion(10))
      .Constante(&R::Professeur, 0)
      .Correspondance(&R::Matiere, 4, TCopieAbsente::Refuser)
      .Champ(&R::DureeTmp, 8)
      .ChampBooleen(&R::MatierePrincipale, 12)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        r.Professeur = ProfesseurAncien(f);
        return ProfesseurAdmis(r.Professeur) &&
               r.Matiere != UniteTable::NumeroParDefautDe("MATIERE");
      });
  // The inverted boolean comparison puts true before false, so a teacher's main subjects come
  // ahead of the others.
  t.Index(IndexProfesseurPrincipale, false)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::MatierePrincipale, Comparai::ComparaisonBooleensInverses)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux);
  t.Index(IndexMatiereProfesseur, true)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux);
  t.Index(IndexProfesseurDuree, false)
      .Segment(&R::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&R::DureeTmp, Comparai::ComparaisonCardinauxInverses);
  t.Decrire(3, "Professeur", &R::Professeur)
      .Decrire(4, "Matiere", &R::Matiere)
      .Decrire(5, "DureeTmp", &R::DureeTmp)
      .Decrire(6, "MatierePrincipale", &R::MatierePrincipale, TGenreAffichage::VraiFaux);
  t.D.ChampsLibelle = {0};
  return std::move(t).Description();
}

// The teacher's link with a subject made current, created when missing;
// then DureeTmp raised by `duree`.
void Ajouter(std::uint32_t professeur, std::uint32_t matiere, std::uint32_t duree) {
  // The two calls take their arguments in opposite orders, subject first to search and teacher
  // first to create. Both are plain integers, so the compiler would not notice a swap.
  if (!AllerALaRelation(matiere, professeur) && !CreerRelation(professeur, matiere)) return;
  // Courses of 4 and 6 places in one subject take the total from 0 to 4, then to 10.
  ModifierDureeTmpRelationCourante(Courante().DureeTmp + duree);
}

void CalculerMatieresDuProfesseur(std::uint32_t professeur) {
  // A computation starts from nothing: the totals and main flags of an
  // earlier one would add up and stay.
  Unite().ParcourirLaCle(
      IndexProfesseurDuree, [&](R& r) {
        r.Professeur = professeur;
        // Totals are sorted in descending order, so the largest possible value places the search
        // ahead of all the teacher's links.
        r.DureeTmp = std::numeric_limits<std::uint32_t>::max();
      },
      [&](const R& r) { return r.Professeur == professeur; },
      [] {
        if (Courante().DureeTmp != 0) ModifierDureeTmpRelationCourante(0);
        if (Courante().MatierePrincipale) ModifierMatierePrincipaleRelationCourante(false);
        return false;
      });
  bool parCours = false;
  {
    // The walk moves both the teachers and the courses; the guards put their positions back at the
    // end of this block.
    TGardePosition gardeProfs(WinProfesseur::Unite());
    TGardePosition gardeCours(WinCours::Unite());
    // The walk below works on the current teacher, so this one must be made current first.
    if (WinProfesseur::Unite().AllerA(professeur))
      WinRelationCoursRessource::ParcourirCoursEnseignesDeRessourceCourante(
          TGenreRessource::Professeur, [&] {
            const TCours& c = *WinCours::Unite().Tampon();
            if (MatiereAdmise(c.Matiere)) {
              // A negative duration counts as 0. Cast directly, -1 would become 4294967295 and
              // swamp the total.
              Ajouter(professeur, c.Matiere, static_cast<std::uint32_t>(std::max(c.Duree, 0)));
              // Set even when the course adds 0 places: one course with an accepted subject is
              // enough to rule out the staff data below.
              parCours = true;
            }
            return false;
          });
  }
  // Course places and staff hours are different units, so they are never added together for one
  // teacher: the hook serves only when no course counted.
  if (!parCours && Services.MatieresGEPDuProfesseur)
    for (const auto& [matiere, duree] : Services.MatieresGEPDuProfesseur(professeur))
      if (MatiereAdmise(matiere)) Ajouter(professeur, matiere, duree);
  // The main subjects: every link of the greatest total.
  const std::vector<std::uint32_t> liens = Unite().NumerosDeLaCle(
      IndexProfesseurDuree,
      [&](R& r) {
        r.Professeur = professeur;
        r.DureeTmp = std::numeric_limits<std::uint32_t>::max();
      },
      [&](const R& r) { return r.Professeur == professeur; });
  if (liens.empty()) return;
  R premier{};
  Unite().CopierArticle(liens.front(), &premier);
  for (std::uint32_t n : liens) {
    R r{};
    // The list descends, so the first smaller total ends the work. With totals 12, 12 and 8, the
    // first two links become main and the third stops the loop.
    if (!Unite().CopierArticle(n, &r) || r.DureeTmp != premier.DureeTmp) break;
    // The copy read above does not move the table, and the flag is written to the current link.
    Unite().AllerA(n);
    ModifierMatierePrincipaleRelationCourante(true);
  }
}

}  // namespace

TTableDe<TRelationProfMatiere>& Unite() {
  static TTableDe<TRelationProfMatiere> unite(Description());
  return unite;
}

bool CreerRelation(std::uint32_t professeur, std::uint32_t matiere) {
  // Refusing the default teacher and the default subject here keeps them out of the links whoever
  // the caller is.
  if (!ProfesseurAdmis(professeur) || !MatiereAdmise(matiere)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.Professeur = professeur;
    r.Matiere = matiere;
  });
}

bool AllerALaRelation(std::uint32_t matiere, std::uint32_t professeur) {
  return Unite().AllerALaCle(IndexMatiereProfesseur, [&](R& r) {
    r.Matiere = matiere;
    r.Professeur = professeur;
  });
}

bool ModifierDureeTmpRelationCourante(std::uint32_t valeur) {
  return Unite().Modifier(ChampDureeTmp, valeur);
}

bool ModifierMatierePrincipaleRelationCourante(bool valeur) {
  return Unite().Modifier(ChampMatierePrincipale, valeur);
}

bool ParcourirMatieresDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  TUniteTable* matieres = UniteTable::Trouver("MATIERE");
  // Without an open subject table no subject can be made current, so the walk does not start and
  // the result is false.
  if (!matieres || !matieres->Handle()) return false;
  // The main subjects sort first: the search starts from a main one.
  TGardePosition garde(*matieres);
  return Unite().ParcourirLaCle(
      IndexProfesseurPrincipale,
      [&](R& r) {
        r.Professeur = professeur;
        r.MatierePrincipale = true;
      },
      [&](const R& r) { return r.Professeur == professeur; },
      [&] { return matieres->AllerA(Courante().Matiere) && action(); });
}

bool ParcourirProfesseursDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return Unite().ParcourirLiens(IndexMatiereProfesseur, &R::Matiere, matiere,
                                WinProfesseur::Unite(), &R::Professeur, action);
}

void CalculerMatieresDesProfesseurs() {
  // The teachers are listed before the loop, so the moves made by each computation cannot disturb
  // the enumeration.
  const std::vector<std::uint32_t> professeurs = WinRelationProfNiveau::ProfesseursReels();
  // Each computation moves the current link; the guard restores the caller's position once all
  // teachers are done.
  TGardePosition garde(Unite());
  for (std::uint32_t p : professeurs) CalculerMatieresDuProfesseur(p);
}

void Initialiser() {
  Crochets::Declarer("WinRelationProfMatiere::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServices, MatieresGEPDuProfesseur, "WinServiceGEP")});
  Unite().Reinitialiser();
  // Emptied last, so a function placed in Services before this call does not survive it.
  Services = {};
}

void Finaliser() {
  Unite().LibererStocks();
  Services = {};
}

}  // namespace zem::WinRelationProfMatiere
