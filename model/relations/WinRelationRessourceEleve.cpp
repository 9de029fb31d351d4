/*
 * Ties students to their classes and class parts, one link per student and resource, with a genre
 * byte telling which table the resource number belongs to. Lookups gather link numbers from an
 * index into a vector and then visit them by number, so an action may delete links on the way.
 * Deleting a class link first removes the student's part links, and leaving a part reviews that
 * part's links with other parts. The variables silencieux and reponseLiens decide whether that
 * review asks the user; guards set them for the length of one deletion or one series and restore
 * them.
 */
#include "model/relations/WinRelationRessourceEleve.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/WinEleveConseil.h"
#include "framework/Crochets.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "model/relations/WinAffRelationRessourceEleve.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinRegime.h"
#include "model/relations/WinRegimeSortie.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationPartiesDeClasse.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinRessource.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinRelationRessourceEleve {

namespace {

// The pieces of a single question, put together in RevoirLiensDeLaPartie around the names of the
// two parts. Initialiser must have registered them before that question is asked.
const Traduction::TTexte TextesRelationRessourceEleve[] = {
    {"WinRelationRessourceEleveLesParties", "Les parties"},
    {"WinRelationRessourceEleveEt", "et"},
    {"WinRelationRessourceElevePlusDElevesEnCommun", "n'ont plus d'élève en commun."},
    {"WinRelationRessourceEleveConserverCeLien", "Faut-il conserver le lien entre elles ?"},
};

using R = TRelationRessourceEleve;

// The deletion of a link in progress: whether the links between parts are
// reviewed without asking (a deletion down another table's cascade is).
bool silencieux = true;
// The answer kept for a series of deletions (RetirerElevesDesParties).
std::int32_t& reponseLiens = WinAffRelationRessourceEleve::ReponseLiens;

// A reference to the table's shared buffer: its content changes when another link becomes current.
// Code that moves on and still needs the old values copies the record first.
R& Courant() { return *Unite().Tampon(); }

// Answers null for a genre other than class or part, so callers must test the pointer before using
// it.
TUniteTable* TableDuGenre(std::uint8_t genre) {
  if (genre == GenreClasse) return &WinClasse::Unite();
  if (genre == GenrePartie) return &WinPartieDeClasse::Unite();
  return nullptr;
}

// The default class and the default part exist but may not have students, so they are refused
// along with missing records and unknown genres.
bool RessourceValide(std::uint8_t genre, std::uint32_t ressource) {
  if (genre == GenreClasse)
    return WinClasse::ExisteClasse(ressource) && ressource != WinClasse::NumeroClasseParDefaut();
  if (genre == GenrePartie)
    return WinPartieDeClasse::ExistePartieDeClasse(ressource) &&
           ressource != WinPartieDeClasse::NumeroPartieDeClasseParDefaut();
  return false;
}

// The links whose key in an index begins with those of `remplir` (the
// fields `meme` compares), in the index's order.
std::vector<std::uint32_t> Liens(std::uint32_t index, const std::function<void(R&)>& remplir,
                                 const std::function<bool(const R&)>& meme) {
  // A closed table yields an empty list, which spares the lookups built on this function a test of
  // their own.
  if (!Unite().Handle()) return {};
  return Unite().NumerosDeLaCle(index, remplir, meme);
}

// Fills the first two of the three segments of IndexRessource. For class 4 the keys (class, 4, 11)
// and (class, 4, 17) match, while (class, 5, 11) does not.
std::vector<std::uint32_t> LiensDeLaRessource(std::uint8_t genre, std::uint32_t ressource) {
  return Liens(
      IndexRessource,
      [&](R& r) {
        r.GenreRessource = genre;
        r.NumeroRessource = ressource;
      },
      [&](const R& r) { return r.GenreRessource == genre && r.NumeroRessource == ressource; });
}

// Genre and student make up the whole key of IndexGenreEleve, which is not unique: a student in
// three parts has three links under the same key.
std::vector<std::uint32_t> LiensDuGenreDeLEleve(std::uint8_t genre, std::uint32_t eleve) {
  return Liens(
      IndexGenreEleve,
      [&](R& r) {
        r.GenreRessource = genre;
        r.NumeroEleve = eleve;
      },
      [&](const R& r) { return r.GenreRessource == genre && r.NumeroEleve == eleve; });
}

// Gives the links of both genres together, as the student alone is compared.
std::vector<std::uint32_t> LiensDeLEleve(std::uint32_t eleve) {
  return Liens(
      IndexEleve, [&](R& r) { r.NumeroEleve = eleve; },
      [&](const R& r) { return r.NumeroEleve == eleve; });
}

// Each link of the list still alive made current, then what it names made
// current by `aller`, until an action answers true; positions of the links
// and of the table of what it names kept.
bool Visiter(const std::vector<std::uint32_t>& liens, TUniteTable* autre,
             const std::function<bool()>& aller, const std::function<bool()>& action) {
  if (!Unite().Handle() || !autre || !autre->Handle()) return false;
  // Two positions are kept because the loop moves both tables: the links, and the students or
  // resources they name.
  TGardePosition gardeLiens(Unite());
  TGardePosition gardeAutre(*autre);
  for (const std::uint32_t n : liens) {
    // The list was drawn up before the walk, so a link may have been deleted by an earlier action;
    // it is skipped, as is one whose student or resource cannot be reached.
    if (!AllerALaRelationRessourceEleve(n) || !aller()) continue;
    if (action()) return true;
  }
  return false;
}

bool VisiterEleves(const std::vector<std::uint32_t>& liens, const std::function<bool()>& action) {
  return Visiter(
      liens, &WinEleve::Unite(), [] { return WinEleve::AllerAuEleve(Courant().NumeroEleve); },
      action);
}

bool VisiterRessources(const std::vector<std::uint32_t>& liens, std::uint8_t genre,
                       const std::function<bool()>& action) {
  // May be null for an unknown genre. Visiter tests it before it calls the function below, which
  // uses the pointer without a test.
  TUniteTable* table = TableDuGenre(genre);
  return Visiter(
      liens, table, [table] { return table->AllerA(Courant().NumeroRessource); }, action);
}

// The links between a part a student leaves and the others reviewed: kept
// when the two parts still share a student, else deleted or kept (no longer
// compulsory) as the user says.
void RevoirLiensDeLaPartie(std::uint32_t partie, std::uint32_t eleve) {
  namespace L = WinRelationPartiesDeClasse;
  // The numbers of the linked parts are collected first, because the loop below may delete the
  // very links this walk goes over.
  std::vector<std::uint32_t> autres;
  L::ParcourirPartiesLieesALaPartie(partie, [&] {
    autres.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t autre : autres) {
    // The review takes place before the deletion, while the student's link to the part is still in
    // the table; that is why the student is passed along with the two parts.
    if (WinAffRelationRessourceEleve::PartiesAvecElevesEnCommun(partie, autre, eleve)) continue;
    // In a silent deletion nothing changes this value, so links between parts without a common
    // student are deleted without a question.
    std::int32_t reponse = mrNo;
    if (!silencieux) {
      // An answer given for the whole series settles the following pairs without a new message.
      if (reponseLiens == mrYesToAll || reponseLiens == mrNoToAll) {
        reponse = reponseLiens;
      } else {
        using Traduction::Traduire;
        const std::string texte = Traduire("WinRelationRessourceEleveLesParties") + " " +
                                  WinPartieDeClasse::NomPartieDeClasse(partie) + " " +
                                  Traduire("WinRelationRessourceEleveEt") + " " +
                                  WinPartieDeClasse::NomPartieDeClasse(autre) + " " +
                                  Traduire("WinRelationRessourceElevePlusDElevesEnCommun") + " " +
                                  Traduire("WinRelationRessourceEleveConserverCeLien");
        unsigned boutons = (1u << mdbYes) | (1u << mdbNo);
        // The two buttons for the whole series appear only when reponseLiens is 0, the value
        // RetirerElevesDesParties gives it at the start of a series.
        if (reponseLiens == 0) boutons |= (1u << mdbYesToAll) | (1u << mdbNoToAll);
        reponse = VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                               BoutonsDeValeur(static_cast<std::uint8_t>(boutons)));
        // Only the two answers for the whole series are remembered; a plain yes or no holds for
        // the pair just shown, and the next pair is asked about again.
        if (reponseLiens == 0 && (reponse == mrYesToAll || reponse == mrNoToAll))
          reponseLiens = reponse;
      }
    }
    // A link that is kept loses its compulsory mark. Whatever is not one of the two yes answers
    // ends in deletion, a closed message included if it returns another value.
    if (reponse == mrYes || reponse == mrYesToAll)
      L::ModifierObligatoireRelationsPartiesDeClasse(partie, autre, false);
    else
      L::SupprimerRelationsPartiesDeClasse(partie, autre);
  }
}

// What goes with a link before it: a student leaving his class leaves its
// parts; one leaving a part has its links with the other parts reviewed.
void AvantSuppression(std::uint32_t numero) {
  // Works on a copy, because the deletions and lookups below move the current link and change the
  // buffer.
  R r{};
  if (!Unite().CopierArticle(numero, &r)) return;
  if (r.GenreRessource == GenreClasse) {
    // The part links go through the same deletion, so this routine runs again for each of them and
    // reviews the links of that part. The current value of silencieux is handed on, which keeps
    // the nested deletions as quiet or as talkative as the first.
    for (const std::uint32_t lien : LiensDuGenreDeLEleve(GenrePartie, r.NumeroEleve))
      if (AllerALaRelationRessourceEleve(lien))
        SupprimerRelationRessourceEleveCourante(true, silencieux, false);
  } else if (r.GenreRessource == GenrePartie) {
    RevoirLiensDeLaPartie(r.NumeroRessource, r.NumeroEleve);
  }
  // The steps above may have left another link current; the one whose deletion is in progress is
  // put back.
  AllerALaRelationRessourceEleve(numero);
}

// The rules are joined by &&, so the first that answers false ends the check. The order matters:
// the resource can be judged only once the genre is known to be class or part, and the last rule
// needs an existing part and student.
bool VerifierLien(bool corriger, bool signaler) {
  TUniteTable& u = Unite();
  const TEnsembleChamps numero{0};
  const auto regle = [&](const char* erreur, const std::function<bool()>& respectee) {
    return u.VerifierRegle(erreur, numero, respectee, {}, corriger, signaler);
  };
  return regle("GenreRessource incorrect pour la RelationRessourceEleve ",
               [] {
                 const std::uint8_t g = Courant().GenreRessource;
                 return g == GenreClasse || g == GenrePartie;
               }) &&
         regle(
             "NumeroRessource incorrect pour la relationRessourceEleve ",
             [] { return RessourceValide(Courant().GenreRessource, Courant().NumeroRessource); }) &&
         regle("NumeroEleve incorrect pour la relationRessourceEleve ",
               [] { return WinEleve::ExisteEleve(Courant().NumeroEleve); }) &&
         regle("PartieDeClasse incorrect pour la relationRessourceEleve ", [] {
           // Applies to part links alone: the part's class must be the class the student is linked
           // to. A student of class 3 linked to a part of class 8 breaks it, and so does a student
           // in a part but without a class whenever the part has one.
           if (Courant().GenreRessource != GenrePartie) return true;
           const R r = Courant();
           const std::uint32_t classe =
               WinPartieDeClasse::Unite().Valeur(r.NumeroRessource, &TPartieDeClasse::Classe);
           const bool ok = classe == ClasseDeLEleve(r.NumeroEleve);
           AllerALaRelationRessourceEleve(Unite().NumeroCourant());
           return ok;
         });
}

TDescriptionTable Description() {
  TDescripteur<R> t("RELATIONRESSOURCEELEVE", CodeTable, "RelationRessourceEleve",
                    "RelationRessourceEleve", "la relationRessourceEleve");
  // A link goes with its class, its part or its student. The checks are
  // the table's own (below), in their order.
  t.ReferenceSelonGenre(&R::NumeroRessource, "NumeroRessource", &R::GenreRessource,
                        {{GenreClasse, "CLASSE"}, {GenrePartie, "PARTIEDECLASSE"}},
                        {.SansParDefaut = true, .NonVerifiee = true});
  // The resource number points to a different table according to the genre, so the deletion effect
  // is declared once per target table, with its own step and bit.
  t.EffetSuppression(&R::NumeroRessource, {.Etape = "RessourceClasse",
                                           .Action = TSuppression::Supprimer,
                                           .Routine = {},
                                           .Filtre = {},
                                           .Cible = "CLASSE",
                                           .Bit = BitClasses});
  t.EffetSuppression(&R::NumeroRessource, {.Etape = "RessourcePartie",
                                           .Action = TSuppression::Supprimer,
                                           .Routine = {},
                                           .Filtre = {},
                                           .Cible = "PARTIEDECLASSE",
                                           .Bit = BitParties});
  t.Reference(&R::NumeroEleve, "NumeroEleve", "ELEVE",
              {.NonVerifiee = true, .Suppression = TSuppression::Supprimer});
  // The genre takes one byte at 4, and the three zero bytes after it bring the resource number to
  // 8, which puts the student number at 12.
  t.Disposition(TailleFichier)
      .Champ(&R::Ident, 0)
      .Champ(&R::GenreRessource, 4)
      .Zeros(5, 3)
      .Champ(&R::NumeroRessource, 8)
      .Champ(&R::NumeroEleve, 12);
  // Before version 10: the resource by its place in the old resource table
  // (of the genre the link gives, else the link is left out), the student by
  // its place in the students' section.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Champ(&R::GenreRessource, 0)
      .Constante(&R::NumeroRessource, 0)
      .Correspondance(&R::NumeroEleve, 8, TCopieAbsente::Refuser)
      .ApresDecodage([](const std::uint8_t* f, R& r) {
        // The old record is 12 bytes: genre at 0, place of the resource at 4, place of the student
        // at 8. The place at 4 can be translated only once the genre has told which table to look
        // in, hence the constant 0 above until this step fills the field.
        const std::uint32_t rang = OctetsFichier::Lire32(f + 4);
        const char* table = r.GenreRessource == GenreClasse   ? "CLASSE"
                            : r.GenreRessource == GenrePartie ? "PARTIEDECLASSE"
                                                              : nullptr;
        if (!table) return false;
        r.NumeroRessource = UniteTable::CopieDans(table, rang, 0);
        // Answering false leaves the link out, here when the translated number is missing or is
        // the default class or part.
        return RessourceValide(r.GenreRessource, r.NumeroRessource);
      });
  using Comparai::ComparaisonCaracteres;
  using Comparai::ComparaisonCardinaux;
  // Uniqueness covers the triple, so it prevents a second link between the same student and the
  // same resource, but not links from one student to several resources.
  t.Index(IndexRessource, true)
      .Segment(&R::GenreRessource, ComparaisonCaracteres)
      .Segment(&R::NumeroRessource, ComparaisonCardinaux)
      .Segment(&R::NumeroEleve, ComparaisonCardinaux);
  t.Index(IndexEleve, false)
      .Segment(&R::NumeroEleve, ComparaisonCardinaux)
      .Segment(&R::GenreRessource, ComparaisonCaracteres)
      .Segment(&R::NumeroRessource, ComparaisonCardinaux);
  // Stops at the student, leaving the resource out, which lets a lookup by genre and student be a
  // complete key.
  t.Index(IndexGenreEleve, false)
      .Segment(&R::GenreRessource, ComparaisonCaracteres)
      .Segment(&R::NumeroEleve, ComparaisonCardinaux);
  t.DecrireTexte(
       DecrireGenreRessource, "GenreRessource",
       [](const R& r) { return WinRessource::NomGenreRessource(GenreDe(r.GenreRessource)); })
      .Decrire(DecrireRessource, "Ressource", &R::NumeroRessource)
      .Decrire(DecrireEleve, "Eleve", &R::NumeroEleve);
  // A new record starts as a class link, so its genre is already one that VerifierLien accepts.
  t.D.Initialiser = [](void* a) { static_cast<R*>(a)->GenreRessource = GenreClasse; };
  t.D.VerifierAutres = &VerifierLien;
  t.Cascade(&AvantSuppression);
  return std::move(t).Description();
}

}  // namespace

TTableDe<TRelationRessourceEleve>& Unite() {
  static TTableDe<TRelationRessourceEleve> unite(Description());
  return unite;
}

// ---- Lookups

bool AllerALaRelationRessourceEleve(std::uint8_t genre, std::uint32_t ressource,
                                    std::uint32_t eleve) {
  // The three values fill the complete key of the unique index, so at most one link can answer.
  return Unite().AllerALaCle(IndexRessource, [&](R& r) {
    r.GenreRessource = genre;
    r.NumeroRessource = ressource;
    r.NumeroEleve = eleve;
  });
}

bool AllerALaRelationRessourceEleveParEleve(std::uint32_t eleve, std::uint8_t genre,
                                            std::uint32_t ressource) {
  // Same triple as above, looked up through IndexEleve, whose segments run student, genre,
  // resource.
  return Unite().AllerALaCle(IndexEleve, [&](R& r) {
    r.GenreRessource = genre;
    r.NumeroRessource = ressource;
    r.NumeroEleve = eleve;
  });
}

bool AllerALaRelationDuGenreDeLEleve(std::uint8_t genre, std::uint32_t eleve) {
  // Takes the first link of that genre. That suits a class; for a student in several parts it
  // reaches one of them and the others need a walk.
  const std::vector<std::uint32_t> l = LiensDuGenreDeLEleve(genre, eleve);
  return !l.empty() && AllerALaRelationRessourceEleve(l.front());
}

// ---- The class of a student

std::uint32_t ClasseDeLEleve(std::uint32_t eleve) {
  // Answers 0 for a student without a class link, and the functions below use that 0 as their test
  // for having no class.
  const std::vector<std::uint32_t> l = LiensDuGenreDeLEleve(GenreClasse, eleve);
  if (l.empty()) return 0;
  return Unite().Valeur(l.front(), &R::NumeroRessource);
}

std::uint32_t ClasseDeLEleveCourant() {
  return WinEleve::Unite().NumeroCourant() ? ClasseDeLEleve(WinEleve::Unite().NumeroCourant()) : 0;
}

bool AllerAClasseDeLEleve(std::uint32_t eleve) {
  const std::uint32_t c = ClasseDeLEleve(eleve);
  return c != 0 && WinClasse::AllerALaClasse(c);
}

std::string NomClasseDeLEleve(std::uint32_t eleve) {
  const std::uint32_t c = ClasseDeLEleve(eleve);
  return c != 0 ? WinClasse::NomClasse(c) : std::string();
}

bool EleveCourantAUneClasse() { return ClasseDeLEleveCourant() != 0; }
bool EleveCourantSansClasse() { return ClasseDeLEleveCourant() == 0; }

bool EleveDansLaClasseCourante(std::uint32_t eleve) {
  const std::uint32_t c = WinClasse::Unite().NumeroCourant();
  // The test against 0 is needed: with no current class, a student without a class would otherwise
  // match, 0 being equal to 0.
  return c != 0 && ClasseDeLEleve(eleve) == c;
}

bool EleveCourantDansLaRessource(std::uint32_t ressource, std::uint8_t genre) {
  const std::uint32_t e = WinEleve::Unite().NumeroCourant();
  if (e == 0 || !Unite().Handle()) return false;
  // The lookup moves the current link, and the guard puts it back, so this can serve as a test in
  // the middle of a walk over links.
  TGardePosition garde(Unite());
  return AllerALaRelationRessourceEleve(genre, ressource, e);
}

bool ClasseDeLEleveAvecNiveau(std::uint32_t eleve) {
  const std::uint32_t c = ClasseDeLEleve(eleve);
  return c != 0 && WinClasse::NumeroNiveauClasse(c) != 0;
}
// Being the plain negation, it is also true for a student who has no class at all, not just for
// one whose class has no level.
bool ClasseDeLEleveSansNiveau(std::uint32_t eleve) { return !ClasseDeLEleveAvecNiveau(eleve); }
bool ClasseDeLEleveCourantAvecNiveau() {
  return ClasseDeLEleveAvecNiveau(WinEleve::Unite().NumeroCourant());
}
bool ClasseDeLEleveCourantSansNiveau() { return !ClasseDeLEleveCourantAvecNiveau(); }

bool ClasseDeLEleveCourantDeLEtablissement(std::uint32_t etablissement, bool defaut) {
  const std::uint32_t c = ClasseDeLEleveCourant();
  // The default answer serves only the student without a class; a class that cannot be read gives
  // false whatever the default is.
  if (c == 0) return defaut;
  TClasse classe{};
  if (!WinClasse::Unite().CopierArticle(c, &classe)) return false;
  return classe.Etablissement == etablissement;
}

// Makes the student current for a moment in order to share the test above, then returns to the
// previous one. A missing student answers false even when defaut is true.
bool ClasseDeLEleveDeLEtablissement(std::uint32_t eleve, std::uint32_t etablissement, bool defaut) {
  if (!WinEleve::ExisteEleve(eleve)) return false;
  TGardePosition garde(WinEleve::Unite());
  WinEleve::AllerAuEleve(eleve);
  return ClasseDeLEleveCourantDeLEtablissement(etablissement, defaut);
}

// Without a current student the number is 0 and the group list is empty, so this answers false and
// its negation below answers true.
bool EleveCourantDansUnGroupe() {
  return !GroupesDeLEleve(WinEleve::Unite().NumeroCourant()).empty();
}
bool EleveCourantDansAucunGroupe() { return !EleveCourantDansUnGroupe(); }

// ---- Creation and deletion

bool CreerRelationRessourceEleve(std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre) {
  // Both ends are checked before the table is touched. A link that already exists is refused
  // later, by the unique index, when the record is created.
  if (!RessourceValide(genre, ressource) || !WinEleve::ExisteEleve(eleve)) return false;
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.GenreRessource = genre;
    r.NumeroRessource = ressource;
    r.NumeroEleve = eleve;
  });
}

bool SupprimerRelationRessourceEleveCourante(bool cascade, bool silencieuse, bool forcer) {
  // Holds for this deletion only. As AvantSuppression calls this function again for the part
  // links, the guard gives the outer deletion its own value back after each nested one.
  TGarde<bool> garde(silencieux, silencieuse);
  if (Unite().NumeroCourant() == 0) return Unite().SupprimerCourant(forcer);
  // Copied before the deletion, because the genre, the student and the class are needed
  // afterwards, when the link is no longer there to read.
  const R lien = Courant();
  // A refused deletion stops here, so the council delegates are touched only when the student has
  // really left the class.
  if (!Unite().SupprimerCourant(forcer)) return false;
  // A student who leaves his class leaves its council delegates: deleted with
  // the cascade, else kept without their student.
  if (lien.GenreRessource == GenreClasse) {
    // Only delegates of the class just left are taken: a student leaving class 3 keeps a delegate
    // record held for class 5. They are collected first and treated after the walk, since the
    // treatment deletes or changes the records being walked.
    std::vector<std::uint32_t> delegues;
    WinEleveConseil::ParcourirElevesConseilDEleve(lien.NumeroEleve, [&] {
      if (WinEleveConseil::ClasseEleveConseilCourant() == lien.NumeroRessource)
        delegues.push_back(WinEleveConseil::Unite().NumeroCourant());
      return false;
    });
    TGardePosition position(WinEleveConseil::Unite());
    for (const std::uint32_t d : delegues) {
      if (cascade)
        WinEleveConseil::SupprimerEleveConseil(d, false);
      else if (WinEleveConseil::AllerALEleveConseil(d))
        WinEleveConseil::ModifierEleveEleveConseilCourant(0);
    }
  }
  return true;
}

bool SupprimerRelationRessourceEleve(std::uint8_t genre, std::uint32_t ressource,
                                     std::uint32_t eleve, bool cascade) {
  // The review of the part links may ask the user here, since silencieuse is false. The cascade
  // flag matters for class links alone, where it decides between deleting the delegates and
  // keeping them with student 0.
  if (genre != GenreClasse && genre != GenrePartie) return false;
  TGardePosition garde(WinEleve::Unite());
  return AllerALaRelationRessourceEleve(genre, ressource, eleve) &&
         SupprimerRelationRessourceEleveCourante(cascade, false, false);
}

// Finds the class link by itself, so the caller need not know the class; false when there is none.
bool SupprimerClasseDeLEleve(std::uint32_t eleve, bool cascade) {
  return AllerALaRelationDuGenreDeLEleve(GenreClasse, eleve) &&
         SupprimerRelationRessourceEleveCourante(cascade, false, false);
}

void RetirerElevesDesParties(const TListeNumeros& parties) {
  // Setting 0 opens a series: the first question offers answers for the whole series, and such an
  // answer then covers the remaining parts and students. The guard restores the former value at
  // the end, so the answer does not reach later deletions.
  TGarde<std::int32_t> serie(reponseLiens, 0);
  TGardePosition garde(Unite());
  // The list counts from 1. The links of a part are listed when its turn comes, and each is looked
  // up again before deletion in case it went with an earlier one.
  for (std::uint32_t i = 1; i <= parties.Nombre; ++i)
    for (const std::uint32_t lien : LiensDeLaRessource(GenrePartie, parties.Valeur(i)))
      if (AllerALaRelationRessourceEleve(lien))
        SupprimerRelationRessourceEleveCourante(true, false, false);
}

// ---- Walks over the students of a resource

bool ParcourirElevesDeLaRessource(std::uint8_t genre, std::uint32_t ressource,
                                  const std::function<bool()>& action) {
  if (genre != GenreClasse && genre != GenrePartie) return false;
  return VisiterEleves(LiensDeLaRessource(genre, ressource), action);
}

bool ParcourirElevesDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return ParcourirElevesDeLaRessource(GenreClasse, classe, action);
}

bool ParcourirElevesDeLaPartie(std::uint32_t partie, const std::function<bool()>& action) {
  return ParcourirElevesDeLaRessource(GenrePartie, partie, action);
}

bool ParcourirElevesDeLaRessourceCourante(std::uint8_t genre, const std::function<bool()>& action) {
  TUniteTable* table = TableDuGenre(genre);
  return table && ParcourirElevesDeLaRessource(genre, table->NumeroCourant(), action);
}

// Counts links in the index without visiting the students, so no position moves; a genre without a
// table counts 0.
std::uint32_t NombreDElevesDeLaRessourceCourante(std::uint8_t genre) {
  TUniteTable* table = TableDuGenre(genre);
  return table
             ? static_cast<std::uint32_t>(LiensDeLaRessource(genre, table->NumeroCourant()).size())
             : 0;
}

bool ParcourirElevesDuGroupe(std::uint32_t groupe, const std::function<bool()>& action) {
  return WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
      groupe, [&](std::uint8_t genre, std::uint32_t n) {
        // The answer of the inner walk is handed to the outer one, so an action that answers true
        // can end both. A student belonging to two components of the group is met twice.
        return ParcourirElevesDeLaRessource(genre, n, action);
      });
}

// Reads the student numbers through the view, so neither a link nor a student is made current. The
// result is sorted by student number.
std::vector<std::uint32_t> ElevesDeLaRessource(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> eleves;
  for (const std::uint32_t l : LiensDeLaRessource(genre, ressource))
    eleves.push_back(Unite().Vue()[l].NumeroEleve);
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

// ---- Walks over the resources of a student

bool ParcourirClassesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return VisiterRessources(LiensDuGenreDeLEleve(GenreClasse, eleve), GenreClasse, action);
}

bool ParcourirPartiesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return VisiterRessources(LiensDuGenreDeLEleve(GenrePartie, eleve), GenrePartie, action);
}

bool ParcourirClassesDeLEleveCourant(const std::function<bool()>& action) {
  return ParcourirClassesDeLEleve(WinEleve::Unite().NumeroCourant(), action);
}

bool ParcourirPartiesDeLEleveCourant(const std::function<bool()>& action) {
  return ParcourirPartiesDeLEleve(WinEleve::Unite().NumeroCourant(), action);
}

std::uint32_t NombreDeClassesDeLEleveCourant() {
  return static_cast<std::uint32_t>(
      LiensDuGenreDeLEleve(GenreClasse, WinEleve::Unite().NumeroCourant()).size());
}

std::uint32_t NombreDePartiesDeLEleveCourant() {
  return static_cast<std::uint32_t>(
      LiensDuGenreDeLEleve(GenrePartie, WinEleve::Unite().NumeroCourant()).size());
}

bool ParcourirRessourcesDeLEleve(
    std::uint32_t eleve,
    const std::function<bool(std::uint8_t genre, std::uint32_t ressource)>& action) {
  // Unlike the walks above, this one goes through both genres in one pass, so it keeps the
  // positions of the links, the classes and the parts.
  if (!Unite().Handle()) return false;
  TGardePosition gardeLiens(Unite());
  TGardePosition gardeClasses(WinClasse::Unite());
  TGardePosition gardeParties(WinPartieDeClasse::Unite());
  for (const std::uint32_t n : LiensDeLEleve(eleve)) {
    if (!AllerALaRelationRessourceEleve(n)) continue;
    // A copy, so that the action still receives the right genre and number if the buffer changes
    // on the way to it.
    const R r = Courant();
    TUniteTable* table = TableDuGenre(r.GenreRessource);
    if (!table || !table->AllerA(r.NumeroRessource)) continue;
    if (action(r.GenreRessource, r.NumeroRessource)) return true;
  }
  return false;
}

std::vector<std::uint32_t> GroupesDeLEleve(std::uint32_t eleve) {
  // A group can be reached through the class and through a part; the set keeps it once and in
  // ascending order. A student in class 3 and part 9, both components of group 6, gives the single
  // entry 6.
  std::set<std::uint32_t> groupes;
  if (eleve == 0) return {};
  // The links are read through the view, which leaves the current link alone while the groups of
  // each component are walked.
  const TVueTable<R> vue = Unite().Vue();
  for (const std::uint32_t n : LiensDeLEleve(eleve)) {
    const R& r = vue[n];
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(
        r.GenreRessource, r.NumeroRessource, [&] {
          groupes.insert(WinGroupe::Unite().NumeroCourant());
          return false;
        });
  }
  return {groupes.begin(), groupes.end()};
}

void ListeDesGroupesDeLEleve(std::uint32_t eleve, TListeNumeros& liste) {
  // The list is initialised here, so the caller does not prepare it before the call.
  Traces::InitialiserListe(liste);
  for (const std::uint32_t g : GroupesDeLEleve(eleve)) Traces::InsererTrie(g, liste);
}

bool ParcourirGroupesDeLEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  if (!WinGroupe::Unite().Handle()) return false;
  TGardePosition garde(WinGroupe::Unite());
  // The group numbers are all worked out before the first action runs, so an action that changes
  // links does not disturb the walk. A group that can no longer be reached is skipped.
  for (const std::uint32_t g : GroupesDeLEleve(eleve))
    if (WinGroupe::AllerAuGroupe(g) && action()) return true;
  return false;
}

std::uint32_t NombreDeGroupesDeLEleve(std::uint32_t eleve) {
  return static_cast<std::uint32_t>(GroupesDeLEleve(eleve).size());
}

std::uint32_t NombreDeGroupesDeLEleveCourant() {
  return NombreDeGroupesDeLEleve(WinEleve::Unite().NumeroCourant());
}

std::vector<std::uint32_t> GroupesDeLEleveCourant() { return GroupesDeLEleve(WinEleve::Unite().NumeroCourant()); }

std::uint32_t NombreMaximumDeGroupesParEleve() {
  std::uint32_t maximum = 0;
  // The action answers false so that the walk covers the students to the end. With no student the
  // maximum stays 0.
  WinEleve::ParcourirEleves(0, [&] {
    maximum = std::max(maximum, NombreDeGroupesDeLEleveCourant());
    return false;
  });
  return maximum;
}

std::string NomGenreRelationRessourceEleveCourante() {
  if (Unite().NumeroCourant() == 0) return {};
  return WinRessource::NomGenreRessource(GenreDe(Courant().GenreRessource));
}

std::vector<std::uint32_t> RessourcesDeLEleveCourant(TGenreRessource genre) {
  const auto g = OctetDe(genre);
  std::vector<std::uint32_t> ressources;
  // A genre other than class or part finds no links of valid records, which leaves the list empty.
  for (const std::uint32_t l : LiensDuGenreDeLEleve(g, WinEleve::Unite().NumeroCourant()))
    ressources.push_back(Unite().Vue()[l].NumeroRessource);
  std::sort(ressources.begin(), ressources.end());
  return ressources;
}

namespace {

// The pointer to member lets the two public functions below share one search over different
// fields. The field is compared first, so the class is looked up only for students with the wanted
// value. The walk stops at the first match, which is what keeps trouve true at the end.
bool RegimeDUnEleveEnClasse(std::uint32_t TEleve::*champ, std::uint32_t regime) {
  bool trouve = false;
  WinEleve::Unite().Parcourir(0, [&] {
    const TEleve& e = *WinEleve::Unite().Tampon();
    trouve = e.*champ == regime && ClasseDeLEleve(WinEleve::Unite().NumeroCourant()) != 0;
    return trouve;
  });
  return trouve;
}

}  // namespace

bool RegimeDUnEleveEnClasse(std::uint32_t regime) {
  return RegimeDUnEleveEnClasse(&TEleve::Regime, regime);
}

bool RegimeSortieDUnEleveEnClasse(std::uint32_t regime) {
  return RegimeDUnEleveEnClasse(&TEleve::RegimeSortie, regime);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesRelationRessourceEleve);
  Unite().Reinitialiser();
  // The resting value is silent: a deletion that comes down another table's cascade does not pass
  // through SupprimerRelationRessourceEleveCourante, so nothing sets it to false and no question
  // is shown.
  silencieux = true;
  // These two functions let the modules for part links and for student counts reach the links
  // through a pointer.
  WinRelationPartiesDeClasse::Services.ElevesDeLaPartie = [](std::uint32_t partie) {
    return ElevesDeLaRessource(GenrePartie, partie);
  };
  WinEffectif::Services.NombreDElevesRessourceCourante = [](TGenreRessource genre) {
    return NombreDElevesDeLaRessourceCourante(OctetDe(genre));
  };
}

void Finaliser() {
  // The pointers are cleared before the stocks go, so that the other modules cannot call into a
  // table whose stocks have been released.
  WinRelationPartiesDeClasse::Services.ElevesDeLaPartie = nullptr;
  WinRessource::Services.RessourcesDeLEleveCourant = nullptr;
  WinEffectif::Services.NombreDElevesRessourceCourante = nullptr;
  Unite().LibererStocks();
}

}  // namespace zem::WinRelationRessourceEleve
