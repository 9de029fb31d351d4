#pragma once
// The program started (ProgrammeDeTest) on a small generated collège (60
// courses unless told, no students) written to a file and opened as a user opens it,
// its main window shown and active.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>

#include "ProgrammeDeTest.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "store/WinFichier.h"

namespace zem::tests {

class CollegeOuvert : public ProgrammeDeTest {
 protected:
  explicit CollegeOuvert(int cours = 60) : cours_(cours) {}

  void SetUp() override {
    ProgrammeDeTest::SetUp();
    if (HasFatalFailure()) return;
    generateur::NouvelleBase(0);
    generateur::TTaille t = generateur::College();
    t.Eleves = 0;
    t.Cours = cours_;
    generateur::TBaseGeneree base;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(7, t, base, &erreur)) << erreur;
    fichier_ = dossier_.fichier("College.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(fichier_));
    generateur::LibererBase(0);
    ASSERT_TRUE(WinFichier::OuvrirBase(fichier_));
    ecran_->show();
    ecran_->activateWindow();
    QCoreApplication::processEvents();
  }

  std::string fichier_;

 private:
  int cours_;
};

}  // namespace zem::tests
