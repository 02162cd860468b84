"""(filled in below)"""


def register():
    pass
